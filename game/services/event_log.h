#pragma once
#include <filesystem>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace engine {
class Log;
}

namespace game {

// The local event log "events.db": every call the game makes to the attribution and analytics
// services, so that a developer can see what the game reports. Each record is committed at once
// (WAL journal); a file that cannot be opened is reported and the calls are then only counted.
// Safe to call from any thread.
//   CREATE TABLE events(seq INTEGER PRIMARY KEY, at TEXT NOT NULL, service TEXT NOT NULL,
//                       operation TEXT NOT NULL, args TEXT NOT NULL)     -- args: a JSON array
class EventLog {
public:
    explicit EventLog(engine::Log& log);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Opens (or creates) dataFolder/events.db; false when it cannot be used.
    bool open(const std::filesystem::path& dataFolder);
    bool isOpen() const;

    void record(std::string_view service, std::string_view operation, const nlohmann::json& args);
    std::size_t recordCount() const;

private:
    void close();
    bool execute(const char* statement);

    engine::Log& log_;
    mutable std::mutex mutex_;
    sqlite3* database_ = nullptr;
    std::size_t recorded_ = 0;
};

}  // namespace game
