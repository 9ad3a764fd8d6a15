#pragma once
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Moves what the write-ahead log of a settings file holds into the file itself, on a thread of
// its own with a connection of its own. A checkpoint is the only step of the store that waits for
// the disk (commits under WAL with synchronous=NORMAL do not), so a frame never waits for it.
// Each checkpoint is passive: it never holds up a commit of the main thread.
class WalCheckpointer {
public:
    // Answers nothing when the file cannot be opened a second time.
    static std::unique_ptr<WalCheckpointer> open(const std::filesystem::path& file);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Returns at once; the checkpoint follows on the thread. Requests made meanwhile merge.
    void request();
    // Checkpoints finished so far.
    int completed() const;

private:
    explicit WalCheckpointer(sqlite3* database);
    void run();

    sqlite3* database_;  // used by the thread only, closed by the destructor after the thread ends
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace engine
