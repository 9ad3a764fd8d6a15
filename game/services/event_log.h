#pragma once
#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {
class Log;
}

namespace game {

// The local event log "events.db": every call the game makes to the attribution and analytics
// services, so that a developer can see what the game reports.
//
// Recording only queues the call (from any thread); commit() writes what was queued in one
// transaction and is run once a frame on the main thread (EventLogModule). The file is opened by
// the first commit that has calls to write, so that nothing of it touches the disk before the
// first frame has been shown, and it is kept
// in WAL mode with synchronous=NORMAL: a commit never waits for the disk, a process killed at any
// moment loses at most the calls of the frame it was in, and a power loss may lose the last
// frames' calls but never leaves a damaged file. A file that cannot be used is reported once and
// the calls are then only counted.
//   CREATE TABLE events(seq INTEGER PRIMARY KEY, at TEXT NOT NULL, service TEXT NOT NULL,
//                       operation TEXT NOT NULL, args TEXT NOT NULL)     -- args: a JSON array
class EventLog {
public:
    explicit EventLog(engine::Log& log);
    ~EventLog();  // commits what is still queued
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Where the calls are kept: dataFolder/events.db, or a database in memory that ends with the
    // run (as the stored settings do without a data folder). Without either they are only counted.
    void keepIn(const std::filesystem::path& dataFolder);
    void keepInMemory();
    // The calls have somewhere to go, and opening it has not failed. Safe from any thread.
    bool usable() const { return usable_; }

    // Safe from any thread.
    void record(std::string_view service, std::string_view operation, const nlohmann::json& args);
    std::size_t recordCount() const;

    // Writes the calls recorded since the last commit, once the file is open (starting to open it
    // when there is something to write). Never waits for the disk.
    void commit();
    // The same, but waits until the file is open: for pausing, quitting and tests.
    void flush();

private:
    struct Call {
        std::string at, service, operation, args;
    };
    struct Opened {
        sqlite3* database = nullptr;
        sqlite3_stmt* insert = nullptr;
        std::string problem;
    };

    static Opened open(const std::string& destination);
    bool ready(bool wait);
    void write(const std::vector<Call>& calls);
    void close();
    bool execute(const char* statement);

    engine::Log& log_;
    std::optional<std::string> destination_;  // a file name, or ":memory:"
    std::atomic<bool> usable_ = false;
    std::future<Opened> opening_;             // from here on: the committing thread only
    sqlite3* database_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    mutable std::mutex mutex_;                // guards what record() touches
    std::vector<Call> queued_;
    std::size_t recorded_ = 0;
};

}  // namespace game
