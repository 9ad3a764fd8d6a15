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
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace

EventLog::EventLog(engine::Log& log) : log_(log) {}

EventLog::~EventLog() {
    commit();
    close();
}

void EventLog::keepIn(const std::filesystem::path& dataFolder) {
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
    std::vector<Call> calls;
    {
        const std::lock_guard lock(mutex_);
        calls.swap(queued_);
    }
    if (calls.empty() || !usable_) return;
    if (!database_ && !open()) return;
    write(calls);
}

bool EventLog::open() {
    const std::filesystem::path file(*destination_);
    if (*destination_ != ":memory:") {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    const bool ready =
        sqlite3_open(destination_->c_str(), &database_) == SQLITE_OK && execute("PRAGMA synchronous=NORMAL") &&
        execute("PRAGMA journal_mode=WAL") &&
        execute("CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY, at TEXT NOT NULL, "
                "service TEXT NOT NULL, operation TEXT NOT NULL, args TEXT NOT NULL)") &&
        sqlite3_prepare_v3(database_, "INSERT INTO events(at, service, operation, args) VALUES(?, ?, ?, ?)", -1,
                           SQLITE_PREPARE_PERSISTENT, &insert_, nullptr) == SQLITE_OK;
    if (ready) return true;
    log_.engine("the event log events.db cannot be used (" +
                std::string(database_ ? sqlite3_errmsg(database_) : "out of memory") + "); events are only counted");
    close();
    usable_ = false;
    return false;
}

// One transaction for the whole batch: one write to the WAL instead of one per call.
void EventLog::write(const std::vector<Call>& calls) {
    if (!execute("BEGIN")) return;
    for (const Call& call : calls) {
        const auto bind = [this](int column, const std::string& text) {
            sqlite3_bind_text(insert_, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        };
        bind(1, call.at);
        bind(2, call.service);
        bind(3, call.operation);
        bind(4, call.args);
        if (sqlite3_step(insert_) != SQLITE_DONE)
            log_.engine("the event log could not record " + call.operation + ": " + sqlite3_errmsg(database_));
        sqlite3_reset(insert_);
    }
    sqlite3_clear_bindings(insert_);
    if (!execute("COMMIT")) execute("ROLLBACK");
}

void EventLog::close() {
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
