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

EventLog::~EventLog() { close(); }

bool EventLog::open(const std::filesystem::path& dataFolder) {
    const std::lock_guard lock(mutex_);
    close();
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    const std::string file = (dataFolder / "events.db").string();
    if (sqlite3_open(file.c_str(), &database_) != SQLITE_OK) {
        log_.engine("the event log events.db could not be opened: " + std::string(sqlite3_errmsg(database_)));
        close();
        return false;
    }
    sqlite3_busy_timeout(database_, 1000);
    const bool ready = execute("PRAGMA journal_mode=WAL") && execute("PRAGMA synchronous=FULL") &&
                       execute("CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY, at TEXT NOT NULL, "
                               "service TEXT NOT NULL, operation TEXT NOT NULL, args TEXT NOT NULL)");
    if (!ready) {
        log_.engine("the event log events.db cannot be used; events are not recorded");
        close();
        return false;
    }
    return true;
}

bool EventLog::isOpen() const {
    const std::lock_guard lock(mutex_);
    return database_ != nullptr;
}

void EventLog::record(std::string_view service, std::string_view operation, const nlohmann::json& args) {
    const std::lock_guard lock(mutex_);
    ++recorded_;
    if (!database_) return;
    const std::string at = timestampNow();
    const std::string argsText = args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(database_, "INSERT INTO events(at, service, operation, args) VALUES(?, ?, ?, ?)", -1,
                           &insert, nullptr) != SQLITE_OK) {
        log_.engine("the event log could not record " + std::string(operation) + ": " + sqlite3_errmsg(database_));
        return;
    }
    sqlite3_bind_text(insert, 1, at.data(), static_cast<int>(at.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, service.data(), static_cast<int>(service.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, operation.data(), static_cast<int>(operation.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 4, argsText.data(), static_cast<int>(argsText.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(insert) != SQLITE_DONE)
        log_.engine("the event log could not record " + std::string(operation) + ": " + sqlite3_errmsg(database_));
    sqlite3_finalize(insert);
}

std::size_t EventLog::recordCount() const {
    const std::lock_guard lock(mutex_);
    return recorded_;
}

void EventLog::close() {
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
