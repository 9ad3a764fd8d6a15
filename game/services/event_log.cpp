/*
 * Moves service calls from the threads that record them into an SQLite table. record() stamps a
 * call and queues it under the mutex; commit() swaps the queue out and writes it as one batch,
 * once ready() has taken over the database that open() prepared on a thread of its own. The
 * connection and its insert statement belong to the committing thread, so they need no lock. When
 * opening fails, ready() logs it and clears usable_, after which record() only counts.
 */
#include "game/services/event_log.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace game {

namespace {

// UTC with milliseconds, e.g. "2024-05-01T12:00:00.123Z": sorts as text and reads at a glance.
std::string timestampNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps the part below a second: 1714564800123 ms since the epoch gives 123.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // gmtime_r fills the caller's buffer; the shared one of gmtime would not do, as record() may
    // run on several threads at once.
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace

EventLog::EventLog(engine::Log& log) : log_(log) {}

EventLog::~EventLog() {
    flush();
    close();
}

void EventLog::keepIn(const std::filesystem::path& dataFolder) {
    // Drops a connection to the former destination, so that ready() opens the new one; calls still
    // queued go there.
    close();
    destination_ = (dataFolder / "events.db").string();
    usable_ = true;
}

void EventLog::keepInMemory() {
    close();
    destination_ = ":memory:";
    usable_ = true;
}

void EventLog::record(std::string_view service, std::string_view operation, const nlohmann::json& args) {
    // Built before the lock is taken, so other threads wait only for the push. The replace handler
    // substitutes invalid UTF-8, on which dump() would otherwise throw.
    Call call{timestampNow(), std::string(service), std::string(operation),
              args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    const std::lock_guard lock(mutex_);
    ++recorded_;
    if (usable_) queued_.push_back(std::move(call));
}

std::size_t EventLog::recordCount() const {
    const std::lock_guard lock(mutex_);
    return recorded_;
}

void EventLog::commit() {
    if (!ready(false)) return;
    std::vector<Call> calls;
    {
        const std::lock_guard lock(mutex_);
        calls.swap(queued_);
    }
    if (!calls.empty()) write(calls);
}

void EventLog::flush() {
    if (ready(true)) commit();
}

// Whether the file is open; starts opening it when calls wait for it, and takes it over once the
// opening thread is done (waiting for that only when asked to).
bool EventLog::ready(bool wait) {
    if (database_) return true;
    if (!usable_) return false;
    if (!opening_.valid()) {
        const std::lock_guard lock(mutex_);
        if (queued_.empty()) return false;
        // std::async copies the name, so the opening thread does not depend on destination_.
        opening_ = std::async(std::launch::async, &EventLog::open, *destination_);
    }
    if (!wait && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Opened opened = opening_.get();
    database_ = opened.database;
    insert_ = opened.insert;
    if (database_) return true;
    log_.engine("the event log events.db cannot be used (" + opened.problem + "); events are only counted");
    // Cleared before the lock is taken: a record() that gets the mutex after the queue was emptied
    // then sees false and queues nothing.
    usable_ = false;
    const std::lock_guard lock(mutex_);
    queued_.clear();
    return false;
}

// Runs on a thread of its own: everything here may wait for the disk.
EventLog::Opened EventLog::open(const std::string& destination) {
    if (destination != ":memory:") {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(destination).parent_path(), ignored);
    }
    Opened opened;
    const auto run = [&opened](const char* statement) {
        char* message = nullptr;
        if (sqlite3_exec(opened.database, statement, nullptr, nullptr, &message) == SQLITE_OK) return true;
        opened.problem = message ? message : "unknown error";
        sqlite3_free(message);
        return false;
    };
    const bool opens = sqlite3_open(destination.c_str(), &opened.database) == SQLITE_OK;
    // Another program reading the log (a developer's look at it) may hold a lock for a moment.
    if (opens) sqlite3_busy_timeout(opened.database, 1000);
    const bool ready = opens && run("PRAGMA synchronous=NORMAL") &&
        run("PRAGMA journal_mode=WAL") &&
        run("CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY, at TEXT NOT NULL, "
            "service TEXT NOT NULL, operation TEXT NOT NULL, args TEXT NOT NULL)") &&
        sqlite3_prepare_v3(opened.database, "INSERT INTO events(at, service, operation, args) VALUES(?, ?, ?, ?)", -1,
                           SQLITE_PREPARE_PERSISTENT, &opened.insert, nullptr) == SQLITE_OK;
    if (ready) return opened;
    // The message belongs to the connection and must be read before that is closed; a null handle
    // means SQLite could not allocate one.
    if (opened.problem.empty()) opened.problem = opened.database ? sqlite3_errmsg(opened.database) : "out of memory";
    sqlite3_finalize(opened.insert);
    sqlite3_close(opened.database);
    return {nullptr, nullptr, opened.problem};
}

// One transaction for the whole batch: one write to the WAL instead of one per call.
void EventLog::write(const std::vector<Call>& calls) {
    if (!execute("BEGIN")) return;
    for (const Call& call : calls) {
        const auto bind = [this](int column, const std::string& text) {
            // SQLITE_STATIC makes SQLite keep the pointer instead of a copy; the strings live in
            // calls, which outlasts the step.
            sqlite3_bind_text(insert_, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        };
        bind(1, call.at);
        bind(2, call.service);
        bind(3, call.operation);
        bind(4, call.args);
        if (sqlite3_step(insert_) != SQLITE_DONE)
            log_.engine("the event log could not record " + call.operation + ": " + sqlite3_errmsg(database_));
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(insert_);
    }
    // Resetting keeps the bindings, which would still point into the batch after it is gone.
    sqlite3_clear_bindings(insert_);
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    if (!execute("COMMIT")) execute("ROLLBACK");
}

void EventLog::close() {
    if (opening_.valid()) {  // a file still being opened is closed once it is
        Opened opened = opening_.get();
        sqlite3_finalize(opened.insert);
        sqlite3_close(opened.database);
    }
    // The statement goes first: sqlite3_close refuses a connection that still has unfinalized
    // statements.
    if (insert_) sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (database_) sqlite3_close(database_);
    database_ = nullptr;
}

bool EventLog::execute(const char* statement) {
    char* message = nullptr;
    if (sqlite3_exec(database_, statement, nullptr, nullptr, &message) == SQLITE_OK) return true;
    log_.engine(std::string("the event log: ") + (message ? message : "unknown error"));
    sqlite3_free(message);
    return false;
}

}  // namespace game
