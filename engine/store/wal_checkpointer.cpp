/*
 * Runs passive SQLite checkpoints on a worker thread. request() raises a flag under the mutex and
 * wakes run(), which sleeps until there is work, checkpoints with the mutex released and takes it
 * again to count a success. The destructor raises the stop flag, joins the thread and only then
 * closes the connection.
 */
#include "engine/store/wal_checkpointer.h"

#include <sqlite3.h>

namespace engine {

std::unique_ptr<WalCheckpointer> WalCheckpointer::open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed too;
        // closing null does nothing.
        sqlite3_close_v2(database);
        return nullptr;
    }
    // A checkpoint that meets a reader or writer does what it can and is tried again later.
    sqlite3_busy_timeout(database, 0);
    sqlite3_exec(database, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(database));
}

WalCheckpointer::WalCheckpointer(sqlite3* database) : database_(database), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close_v2(database_);
}

void WalCheckpointer::request() {
    {
        const std::lock_guard lock(mutex_);
        wanted_ = true;
    }
    wake_.notify_one();
}

int WalCheckpointer::completed() const {
    const std::lock_guard lock(mutex_);
    return completed_;
}

void WalCheckpointer::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return wanted_ || stopping_; });
        // Stopping is tested first, so a request still pending at destruction is dropped.
        if (stopping_) return;
        // Cleared before unlocking: a request that arrives during the checkpoint sets it again and
        // gets another pass.
        wanted_ = false;
        lock.unlock();
        const bool done = sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
                          SQLITE_OK;
        lock.lock();
        if (done) ++completed_;
    }
}

}  // namespace engine
