#include "engine/store/settings_file.h"

#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// How an opened file turned out.
enum class Verdict { Usable, Damaged, Unavailable };
struct Inspection {
    Verdict verdict = Verdict::Usable;
    std::string reason;
};

bool isDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Inspection failure(sqlite3* database, int code) {
    return {isDamageCode(code) ? Verdict::Damaged : Verdict::Unavailable, sqlite3_errmsg(database)};
}

Statement prepare(sqlite3* database, std::string_view sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return Statement(statement);
}

int execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// A row's value by its stated kind, or, where the kind is missing or unknown (a table of another
// shape), by the type SQLite stored it as.
std::optional<SettingsFile::Value> rowValue(sqlite3_stmt* statement, int valueColumn, std::string_view kind) {
    const int storedAs = sqlite3_column_type(statement, valueColumn);
    if (storedAs == SQLITE_NULL) return std::nullopt;
    if (kind == "int" || (kind.empty() && storedAs == SQLITE_INTEGER))
        return static_cast<int>(sqlite3_column_int64(statement, valueColumn));
    if (kind == "float" || (kind.empty() && storedAs == SQLITE_FLOAT))
        return static_cast<float>(sqlite3_column_double(statement, valueColumn));
    if (kind == "string" || (kind.empty() && storedAs == SQLITE_TEXT)) return columnText(statement, valueColumn);
    return std::nullopt;
}

struct ReadResult {
    int rows = 0;
    int code = SQLITE_DONE;
};

// Reads every row of the settings table it can, whatever its shape, as long as it has a key and a
// value column; stops at the first row that cannot be read and keeps those before it.
ReadResult readRows(sqlite3* database, SettingsFile::Values& values) {
    ReadResult result;
    const Statement statement = prepare(database, "SELECT * FROM settings", result.code);
    if (result.code != SQLITE_OK) return result;
    int keyColumn = -1, kindColumn = -1, valueColumn = -1;
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
        const std::string_view name = sqlite3_column_name(statement.get(), column);
        if (name == "key") keyColumn = column;
        if (name == "kind") kindColumn = column;
        if (name == "value") valueColumn = column;
    }
    if (keyColumn < 0 || valueColumn < 0) return result;
    while ((result.code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(statement.get(), keyColumn) == SQLITE_NULL) continue;
        const std::string kind = kindColumn >= 0 ? columnText(statement.get(), kindColumn) : std::string();
        if (auto value = rowValue(statement.get(), valueColumn, kind)) {
            values.insert_or_assign(columnText(statement.get(), keyColumn), std::move(*value));
            ++result.rows;
        }
    }
    return result;
}

Inspection checkIntegrity(sqlite3* database) {
    int code = SQLITE_OK;
    const Statement integrity = prepare(database, "PRAGMA integrity_check", code);
    if (code != SQLITE_OK) return failure(database, code);
    code = sqlite3_step(integrity.get());
    if (code != SQLITE_ROW) return failure(database, code);
    if (const std::string verdict = columnText(integrity.get(), 0); verdict != "ok")
        return {Verdict::Damaged, "integrity check: " + verdict};
    return {};
}

// Ours is a file with exactly the settings table, or an empty one, which gets it.
Inspection checkShape(sqlite3* database) {
    int code = SQLITE_OK;
    bool hasOtherObjects = false;
    std::optional<std::string> settingsTable;
    {
        const Statement schema = prepare(database, "SELECT name, sql FROM sqlite_master", code);
        if (code != SQLITE_OK) return failure(database, code);
        while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) {
            const std::string name = columnText(schema.get(), 0);
            if (name == "settings")
                settingsTable = columnText(schema.get(), 1);
            else if (name != "sqlite_autoindex_settings_1")
                hasOtherObjects = true;
        }
        if (code != SQLITE_DONE) return failure(database, code);
    }
    if (!settingsTable && hasOtherObjects) return {Verdict::Damaged, "it is a database of another kind"};
    if (settingsTable && *settingsTable != SettingsFile::kSchema)
        return {Verdict::Damaged, "its settings table has another shape"};
    if (!settingsTable && (code = execute(database, SettingsFile::kSchema)) != SQLITE_OK)
        return failure(database, code);
    return {};
}

Inspection useWriteAheadLog(sqlite3* database) {
    int code = SQLITE_OK;
    {
        const Statement journal = prepare(database, "PRAGMA journal_mode=WAL", code);
        if (code != SQLITE_OK || (code = sqlite3_step(journal.get())) != SQLITE_ROW) return failure(database, code);
        if (columnText(journal.get(), 0) != "wal") return {Verdict::Unavailable, "the WAL journal cannot be used"};
    }
    // A killed process loses nothing committed; a power cut may lose the last commits but never
    // leaves a broken file.
    if ((code = execute(database, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return failure(database, code);
    return {};
}

// Damage first (the file's own checks), then shape; the journal mode is only switched on a file
// that is ours, so that a foreign database is left exactly as it was found.
Inspection inspect(sqlite3* database) {
    sqlite3_busy_timeout(database, 2000);
    for (Inspection (*check)(sqlite3*) : {checkIntegrity, checkShape, useWriteAheadLog})
        if (Inspection result = check(database); result.verdict != Verdict::Usable) return result;
    return {};
}

Database connect(const fs::path& file, int flags, int& code) {
    sqlite3* database = nullptr;
    code = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
    Database owned(database);
    if (code == SQLITE_OK) sqlite3_extended_result_codes(database, 1);
    return owned;
}

// The first free name settings.db.damaged-N beside the file.
fs::path asideName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path candidate = file;
        candidate += ".damaged-" + std::to_string(number);
        std::error_code error;
        if (!fs::exists(candidate, error) && !fs::exists(fs::path(candidate) += "-wal", error)) return candidate;
    }
}

// Moves the file and its journal files aside together: a journal left behind would be replayed
// into the fresh file that takes the old one's name.
bool moveAside(const fs::path& file, const fs::path& target, std::string& error) {
    std::error_code failed;
    fs::rename(file, target, failed);
    if (failed) {
        error = failed.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = fs::path(file) += suffix;
        if (fs::exists(journal, failed)) fs::rename(journal, fs::path(target) += suffix, failed);
    }
    return true;
}

const char* kindName(const SettingsFile::Value& value) {
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

}  // namespace

struct SettingsFile::Connection {
    Database database;
    Statement upsert;
};

SettingsFile::SettingsFile(std::unique_ptr<Connection> connection, fs::path path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

SettingsFile::~SettingsFile() = default;

std::unique_ptr<SettingsFile> SettingsFile::open(const fs::path& file, Log& log, Values& values, Keys& unwritten) {
    int code = SQLITE_OK;
    Database database = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, code);
    const Inspection inspection = code == SQLITE_OK ? inspect(database.get()) : failure(database.get(), code);

    if (inspection.verdict == Verdict::Unavailable) {
        log.engine("stored settings: cannot use " + file.string() + " (" + inspection.reason +
                   "); the values live in memory only");
        database.reset();
        // Keep whatever the file still lets us read.
        if (Database reader = connect(file, SQLITE_OPEN_READONLY, code); code == SQLITE_OK) readRows(reader.get(), values);
        return nullptr;
    }

    if (inspection.verdict == Verdict::Damaged) {
        Values salvaged;
        const int rows = readRows(database.get(), salvaged).rows;
        database.reset();
        const fs::path target = asideName(file);
        std::string error;
        for (auto& [key, value] : salvaged) {
            unwritten.insert(key);
            values.insert_or_assign(key, std::move(value));
        }
        if (!moveAside(file, target, error)) {
            log.engine("stored settings: " + file.string() + " is damaged (" + inspection.reason +
                       ") and cannot be moved aside (" + error + "); kept " + std::to_string(rows) +
                       " readable values in memory only");
            return nullptr;
        }
        log.engine("stored settings: " + file.string() + " is damaged (" + inspection.reason + "); kept " +
                   std::to_string(rows) + " readable values and moved it to " + target.string());
        database = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, code);
        if (code != SQLITE_OK || inspect(database.get()).verdict != Verdict::Usable) {
            log.engine("stored settings: cannot create " + file.string() + "; the values live in memory only");
            return nullptr;
        }
    }

    if (const ReadResult read = readRows(database.get(), values); read.code != SQLITE_DONE) {
        log.engine("stored settings: cannot read " + file.string() + " (" + sqlite3_errmsg(database.get()) +
                   "); the values live in memory only");
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->upsert = prepare(database.get(),
                                 "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                 code);
    if (code != SQLITE_OK) {
        log.engine("stored settings: cannot write " + file.string() + " (" + sqlite3_errmsg(database.get()) +
                   "); the values live in memory only");
        return nullptr;
    }
    connection->database = std::move(database);
    return std::unique_ptr<SettingsFile>(new SettingsFile(std::move(connection), file));
}

bool SettingsFile::write(const Values& values, const Keys& keys, std::string& error, Keys& skipped) {
    sqlite3* database = connection_->database.get();
    sqlite3_stmt* upsert = connection_->upsert.get();
    const auto fail = [&] {
        error = sqlite3_errmsg(database);
        sqlite3_reset(upsert);
        if (!sqlite3_get_autocommit(database)) execute(database, "ROLLBACK");
        return false;
    };
    if (execute(database, "BEGIN") != SQLITE_OK) return fail();
    for (const auto& key : keys) {
        const auto found = values.find(key);
        if (found == values.end()) continue;
        const Value& value = found->second;
        // SQLite turns a NaN into NULL, which the table refuses: one such value would block
        // every later commit.
        if (const float* real = std::get_if<float>(&value); real && std::isnan(*real)) {
            skipped.insert(key);
            continue;
        }
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, kindName(value), -1, SQLITE_STATIC);
        if (const int* integer = std::get_if<int>(&value)) sqlite3_bind_int64(upsert, 3, *integer);
        if (const float* real = std::get_if<float>(&value)) sqlite3_bind_double(upsert, 3, *real);
        if (const std::string* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(upsert, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) return fail();
        sqlite3_reset(upsert);
    }
    if (execute(database, "COMMIT") != SQLITE_OK) return fail();
    return true;
}

}  // namespace engine
