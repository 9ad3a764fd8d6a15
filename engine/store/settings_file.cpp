#include "engine/store/settings_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/wal_checkpointer.h"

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

// A row too long for any stored value (SQLITE_TOOBIG) can only come from a damaged or foreign file.
bool isDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT || primary == SQLITE_TOOBIG;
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
    if (kind == "int" || (kind.empty() && storedAs == SQLITE_INTEGER)) {
        // An int beyond 32 bits (written from outside the game) is no value of the int kind: cut
        // down, it would read as some unrelated number. Nor is a text or a fraction filed as an int.
        const std::int64_t integer = sqlite3_column_int64(statement, valueColumn);
        if (storedAs != SQLITE_INTEGER || integer < std::numeric_limits<int>::min() ||
            integer > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(integer);
    }
    if (kind == "float" || (kind.empty() && storedAs == SQLITE_FLOAT)) {
        if (storedAs != SQLITE_FLOAT && storedAs != SQLITE_INTEGER) return std::nullopt;
        return static_cast<float>(sqlite3_column_double(statement, valueColumn));
    }
    if (kind == "string" || (kind.empty() && storedAs == SQLITE_TEXT)) return columnText(statement, valueColumn);
    return std::nullopt;
}

// The longest text a stored setting may hold; no row may be longer than twice that.
constexpr int kLongestText = 1 << 20;

struct ReadResult {
    int rows = 0;
    int code = SQLITE_DONE;
    std::optional<std::int64_t> lastRowid;  // of the last row read
    std::vector<std::string> unreadable;    // rows whose value fits no kind, as "key" holds value, not a kind
};

// Reads the rows of the settings table it can, whatever its shape, as long as it has a key and a
// value column: all of them in table order, or, by rowid, those from a given rowid on (the
// statement is prepared once and run from as many places as asked). Each read stops at the first
// row that cannot be read and keeps those before it.
class TableReader {
public:
    TableReader(sqlite3* database, bool byRowid) : byRowid_(byRowid) {
        statement_ = byRowid ? prepare(database, "SELECT rowid, * FROM settings WHERE rowid >= ?1 ORDER BY rowid", code_)
                             : prepare(database, "SELECT * FROM settings", code_);
        if (code_ != SQLITE_OK) return;
        for (int column = byRowid ? 1 : 0; column < sqlite3_column_count(statement_.get()); ++column) {
            const std::string_view name = sqlite3_column_name(statement_.get(), column);
            if (name == "key") keyColumn_ = column;
            if (name == "kind") kindColumn_ = column;
            if (name == "value") valueColumn_ = column;
        }
    }

    bool prepared() const { return code_ == SQLITE_OK; }

    ReadResult read(SettingsFile::Values& values, std::int64_t from = 0) {
        ReadResult result;
        if (!prepared()) {
            result.code = code_;
            return result;
        }
        if (keyColumn_ < 0 || valueColumn_ < 0) return result;
        sqlite3_stmt* statement = statement_.get();
        sqlite3_reset(statement);
        if (byRowid_) sqlite3_bind_int64(statement, 1, from);
        while ((result.code = sqlite3_step(statement)) == SQLITE_ROW) {
            if (byRowid_) {
                // A sound table gives its rowids in rising order from where the read began. A damaged
                // one can lead back to rows already read (a page that two others point at), and a
                // walk that followed it would read them again and again.
                const std::int64_t rowid = sqlite3_column_int64(statement, 0);
                if (rowid < from || (result.lastRowid && rowid <= *result.lastRowid)) {
                    result.code = SQLITE_CORRUPT;
                    break;
                }
                result.lastRowid = rowid;
            }
            if (sqlite3_column_type(statement, keyColumn_) == SQLITE_NULL) continue;
            const std::string kind = kindColumn_ >= 0 ? columnText(statement, kindColumn_) : std::string();
            if (auto value = rowValue(statement, valueColumn_, kind)) {
                values.insert_or_assign(columnText(statement, keyColumn_), std::move(*value));
                ++result.rows;
            } else if (sqlite3_column_type(statement, valueColumn_) != SQLITE_NULL) {
                result.unreadable.push_back(fmt::format("\"{}\" holds {}, not {} {}", columnText(statement, keyColumn_),
                                                        columnText(statement, valueColumn_).substr(0, 40),
                                                        kind == "int" ? "an" : "a", kind.empty() ? "stored value" : kind));
            }
        }
        sqlite3_reset(statement);
        return result;
    }

private:
    bool byRowid_;
    int code_ = SQLITE_OK;
    Statement statement_;
    int keyColumn_ = -1, kindColumn_ = -1, valueColumn_ = -1;
};

ReadResult readRows(sqlite3* database, SettingsFile::Values& values) {
    return TableReader(database, false).read(values);
}

// Everything a damaged file still gives. The file's own page count is not trusted (a file cut
// short claims pages it no longer has, and SQLite would refuse it whole), and a page that cannot
// be read is stepped over: after a failure the read resumes further on in rowids, the step
// doubling while it still lands on damage, so one bad page costs only the rows on it. The walk
// only goes forward and the number of resumptions is bounded, so that a hostile file cannot make
// the salvage take long; nor can a row claim more memory than the bytes of the whole store
// (`storedBytes`), which no value of it can be longer than.
int salvageRows(sqlite3* database, std::uintmax_t storedBytes, SettingsFile::Values& values) {
    constexpr int kMostResumptions = 256;
    execute(database, "PRAGMA writable_schema=ON");
    const auto longestRow = static_cast<int>(std::clamp<std::uintmax_t>(storedBytes, 1, 2 * kLongestText));
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, longestRow);
    TableReader byRowid(database, true);
    if (!byRowid.prepared()) return readRows(database, values).rows;  // no rowids to walk: what one scan gives
    ReadResult read = byRowid.read(values, std::numeric_limits<std::int64_t>::min());
    int rows = read.rows;
    if (read.lastRowid == std::numeric_limits<std::int64_t>::max()) return rows;
    std::int64_t resumeAt = read.lastRowid ? *read.lastRowid + 1 : std::numeric_limits<std::int64_t>::min();
    std::int64_t step = 1;
    for (int resumption = 0; read.code != SQLITE_DONE && resumption < kMostResumptions && step > 0 &&
                             resumeAt <= std::numeric_limits<std::int64_t>::max() - step;
         ++resumption) {
        read = byRowid.read(values, resumeAt + step);
        rows += read.rows;
        if (read.lastRowid) {
            if (*read.lastRowid == std::numeric_limits<std::int64_t>::max()) break;  // no rowid can follow
            resumeAt = *read.lastRowid + 1;
            step = 1;
        } else {
            step = step > std::numeric_limits<std::int64_t>::max() / 2 ? 0 : step * 2;
        }
    }
    return rows;
}

// The first read of the file. A plain error there comes from what the file holds (a schema format
// this SQLite cannot read, a schema that exhausts the parser's memory): such a file can never be
// used, so it counts as damaged, unlike a lock or an I/O error, which may pass. (Moving it aside
// loses nothing: its bytes stay there.)
Inspection checkIntegrity(sqlite3* database) {
    const auto failed = [database](int code) {
        Inspection result = failure(database, code);
        if ((code & 0xff) == SQLITE_ERROR || (code & 0xff) == SQLITE_NOMEM) result.verdict = Verdict::Damaged;
        return result;
    };
    int code = SQLITE_OK;
    const Statement integrity = prepare(database, "PRAGMA integrity_check", code);
    if (code != SQLITE_OK) return failed(code);
    code = sqlite3_step(integrity.get());
    if (code != SQLITE_ROW) return failed(code);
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

// The integrity check does not read every value: a row can still be unreadable (too long, say).
Inspection checkRows(sqlite3* database) {
    SettingsFile::Values scratch;
    if (const int code = readRows(database, scratch).code; code != SQLITE_DONE) return failure(database, code);
    return {};
}

// Damage first (the file's own checks), then shape; the journal mode is only switched on a file
// that is ours, so that a foreign database is left exactly as it was found. Only a file has a
// write-ahead log: a database in memory keeps its journal in memory.
Inspection inspect(sqlite3* database, bool onDisk) {
    sqlite3_busy_timeout(database, 2000);
    for (Inspection (*check)(sqlite3*) : {checkIntegrity, checkShape, checkRows})
        if (Inspection result = check(database); result.verdict != Verdict::Usable) return result;
    return onDisk ? useWriteAheadLog(database) : Inspection{};
}

// A settings file is a handful of pages. SQLite takes the pages of every cache it makes from one
// pool given to it up front, and its small objects from a lookaside taken in one block per
// connection, where the library was built with one (Debian's was not: there a write's cursors
// still come from the allocator).
constexpr int kCachePages = 64;
constexpr int kPoolPages = 2 * kCachePages;
constexpr int kPoolPageSize = 4096;  // SQLite's page size, which the file keeps
constexpr int kLookasideSlotSize = 512;
constexpr int kLookasideSlots = 128;
// The write-ahead log is folded into the file, off the main thread, once it holds this many pages
// (SQLite's own default). A log can only start over once it is folded completely, which writes
// without pause (far more than the game makes) never allow; past the second figure the main
// thread folds it itself rather than let the file grow without end.
constexpr int kCheckpointPages = 1000;
constexpr int kMostLogPages = 8 * kCheckpointPages;

constexpr int kLargestBlock = 4 * kLongestText;

// SQLite takes its memory settings only before it first starts, once for the process (the pool
// is the process's too); when something else started it first, the defaults stay: the speed
// differs, and a damaged row's claim is only bounded by SQLite's own checks.
void configureSqliteMemory() {
    static const bool configured = [] {
        int headerSize = 0;
        sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &headerSize);
        const int slotSize = kPoolPageSize + (headerSize + 7) / 8 * 8;
        static std::vector<std::uint64_t> pool(static_cast<std::size_t>(slotSize) * kPoolPages / 8);
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, pool.data(), slotSize, kPoolPages);
        sqlite3_config(SQLITE_CONFIG_LOOKASIDE, kLookasideSlotSize, kLookasideSlots);
        // No process-wide lock around every allocation just to keep statistics nobody reads.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // A damaged row may claim a value of up to 4 GiB, and SQLite reserves and clears a table of
        // its overflow pages, tens of megabytes, before it finds that the pages are not there: a
        // file of a few kilobytes could make each of its reads take milliseconds. No block SQLite
        // needs for a value the store can hold comes near twice the longest row, so any larger
        // one is refused (SQLite answers "out of memory", and the read stops there).
        static sqlite3_mem_methods system{};
        sqlite3_config(SQLITE_CONFIG_GETMALLOC, &system);
        sqlite3_mem_methods capped = system;
        capped.xMalloc = [](int bytes) { return bytes > kLargestBlock ? nullptr : system.xMalloc(bytes); };
        capped.xRealloc = [](void* block, int bytes) {
            return bytes > kLargestBlock ? nullptr : system.xRealloc(block, bytes);
        };
        sqlite3_config(SQLITE_CONFIG_MALLOC, &capped);
        return true;
    }();
    (void)configured;
}

Database openConnection(const fs::path& file, int flags, int& code) {
    sqlite3* database = nullptr;
    // Each connection is used by one thread only, so it needs no lock of its own.
    code = sqlite3_open_v2(file.c_str(), &database, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Database owned(database);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(database, 1);
        // No stored value comes near this; a damaged row that claims more is refused before SQLite
        // reserves and clears memory for it.
        sqlite3_limit(database, SQLITE_LIMIT_LENGTH, 2 * kLongestText);
    }
    return owned;
}

const char* kindName(const SettingsFile::Value& value) {
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

}  // namespace

// Where the bytes of a settings file are. The game's are a file in the data folder; an image of a
// file's bytes held in memory is read, checked and salvaged in just the same way, but touches no
// disk and starts no thread, so that a fuzzer can try hostile files by the thousand a second.
class SettingsFile::Origin {
public:
    virtual ~Origin() = default;
    // How the log names it.
    virtual const fs::path& name() const = 0;
    // A connection to read and write through; made empty when there is nothing yet.
    virtual Database connect(int& code) = 0;
    // What a connection that could not be used still lets be read.
    virtual void readWhatRemains(Values& values) = 0;
    virtual bool onDisk() const = 0;
    // How many bytes hold the stored data, journal included: no value can be longer.
    virtual std::uintmax_t storedBytes() const = 0;
    // Puts the damaged bytes out of the way, untouched; connect() starts afresh from then on.
    // Names where they went, or says why they could not go.
    virtual bool moveAside(std::string& target, std::string& error) = 0;
    virtual std::unique_ptr<WalCheckpointer> checkpointer() const = 0;
};

class SettingsFile::FileOrigin : public Origin {
public:
    explicit FileOrigin(fs::path file) : file_(std::move(file)) {}

    const fs::path& name() const override { return file_; }
    Database connect(int& code) override {
        return openConnection(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, code);
    }
    void readWhatRemains(Values& values) override {
        int code = SQLITE_OK;
        if (Database reader = openConnection(file_, SQLITE_OPEN_READONLY, code); code == SQLITE_OK)
            readRows(reader.get(), values);
    }
    bool onDisk() const override { return true; }
    std::uintmax_t storedBytes() const override {
        const auto size = [](const fs::path& file) {
            std::error_code missing;
            const std::uintmax_t bytes = fs::file_size(file, missing);
            return missing ? 0 : bytes;
        };
        return size(file_) + size(fs::path(file_) += "-wal");
    }
    std::unique_ptr<WalCheckpointer> checkpointer() const override { return WalCheckpointer::open(file_); }

    // Moves the file and its journal files aside together: a journal left behind would be replayed
    // into the fresh file that takes the old one's name.
    bool moveAside(std::string& target, std::string& error) override {
        const fs::path aside = freeAsideName();
        std::error_code failed;
        fs::rename(file_, aside, failed);
        if (failed) {
            error = failed.message();
            return false;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            const fs::path journal = fs::path(file_) += suffix;
            if (fs::exists(journal, failed)) fs::rename(journal, fs::path(aside) += suffix, failed);
        }
        target = aside.string();
        return true;
    }

private:
    // The first free name settings.db.damaged-N beside the file.
    fs::path freeAsideName() const {
        for (int number = 1;; ++number) {
            fs::path candidate = file_;
            candidate += ".damaged-" + std::to_string(number);
            std::error_code error;
            if (!fs::exists(candidate, error) && !fs::exists(fs::path(candidate) += "-wal", error)) return candidate;
        }
    }

    fs::path file_;
};

class SettingsFile::ImageOrigin : public Origin {
public:
    explicit ImageOrigin(std::string_view bytes) : bytes_(bytes) {}

    const fs::path& name() const override { return name_; }
    bool onDisk() const override { return false; }
    std::uintmax_t storedBytes() const override { return bytes_.size(); }
    std::unique_ptr<WalCheckpointer> checkpointer() const override { return nullptr; }
    void readWhatRemains(Values&) override {}  // a database in memory always opens
    bool moveAside(std::string& target, std::string&) override {
        bytes_ = {};
        target = "nowhere (it was a copy)";
        return true;
    }

    Database connect(int& code) override {
        Database database = openConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, code);
        if (code != SQLITE_OK || bytes_.empty()) return database;
        // SQLite owns the copy from here and frees it with the connection.
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes_.size()));
        if (!copy) {
            code = SQLITE_NOMEM;
            return database;
        }
        std::memcpy(copy, bytes_.data(), bytes_.size());
        // With no log beside it, a file marked for a write-ahead log reads as one in rollback mode,
        // which is all a database in memory can be (the header's write and read versions, 2 for the
        // log, 1 without it).
        constexpr std::size_t kVersions[] = {18, 19};
        for (const std::size_t at : kVersions)
            if (at < bytes_.size() && copy[at] == 2) copy[at] = 1;
        const auto size = static_cast<sqlite3_int64>(bytes_.size());
        code = sqlite3_deserialize(database.get(), "main", copy, size, size,
                                   SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
        return database;
    }

private:
    std::string_view bytes_;
    fs::path name_ = "the settings image";
};

struct SettingsFile::Connection {
    Database database;
    Statement upsert, begin, commit, rollback;
    // Declared last: its thread stops before the statements and the database go.
    std::unique_ptr<WalCheckpointer> checkpointer;
};

SettingsFile::SettingsFile(std::unique_ptr<Connection> connection, fs::path path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

SettingsFile::~SettingsFile() = default;

std::unique_ptr<SettingsFile> SettingsFile::open(const fs::path& file, Log& log, Values& values, Keys& unwritten) {
    FileOrigin origin(file);
    return open(origin, log, values, unwritten);
}

std::unique_ptr<SettingsFile> SettingsFile::openImage(std::string_view bytes, Log& log, Values& values,
                                                      Keys& unwritten) {
    ImageOrigin origin(bytes);
    return open(origin, log, values, unwritten);
}

std::unique_ptr<SettingsFile> SettingsFile::open(Origin& origin, Log& log, Values& values, Keys& unwritten) {
    configureSqliteMemory();
    const std::string name = origin.name().string();
    int code = SQLITE_OK;
    Database database = origin.connect(code);
    const Inspection inspection =
        code == SQLITE_OK ? inspect(database.get(), origin.onDisk()) : failure(database.get(), code);

    if (inspection.verdict == Verdict::Unavailable) {
        log.engine("stored settings: cannot use " + name + " (" + inspection.reason +
                   "); the values live in memory only");
        database.reset();
        origin.readWhatRemains(values);  // keep whatever can still be read
        return nullptr;
    }

    if (inspection.verdict == Verdict::Damaged) {
        Values salvaged;
        const int rows = salvageRows(database.get(), origin.storedBytes(), salvaged);
        database.reset();
        for (auto& [key, value] : salvaged) {
            unwritten.insert(key);
            values.insert_or_assign(key, std::move(value));
        }
        std::string target, error;
        if (!origin.moveAside(target, error)) {
            log.engine("stored settings: " + name + " is damaged (" + inspection.reason +
                       ") and cannot be moved aside (" + error + "); kept " + std::to_string(rows) +
                       " readable values in memory only");
            return nullptr;
        }
        log.engine("stored settings: " + name + " is damaged (" + inspection.reason + "); kept " +
                   std::to_string(rows) + " readable values and moved it to " + target);
        database = origin.connect(code);
        if (code != SQLITE_OK || inspect(database.get(), origin.onDisk()).verdict != Verdict::Usable) {
            log.engine("stored settings: cannot create " + name + "; the values live in memory only");
            return nullptr;
        }
    }

    const ReadResult read = readRows(database.get(), values);
    if (read.code != SQLITE_DONE) {
        log.engine("stored settings: cannot read " + name + " (" + sqlite3_errmsg(database.get()) +
                   "); the values live in memory only");
        return nullptr;
    }
    for (const std::string& row : read.unreadable)
        log.engine("stored settings: " + row + "; it reads as absent");
    auto connection = std::make_unique<Connection>();
    sqlite3* opened = database.get();
    // The table's check on the kind stays for anyone who writes the file from outside; the store's
    // own writes give one of the three kinds by construction. Checked on every row, it builds and
    // drops a temporary table of the three texts at each write, most of what a write costs.
    execute(opened, "PRAGMA ignore_check_constraints=ON");
    connection->upsert = prepare(opened,
                                 "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                 code);
    if (code == SQLITE_OK) connection->begin = prepare(opened, "BEGIN", code);
    if (code == SQLITE_OK) connection->commit = prepare(opened, "COMMIT", code);
    if (code == SQLITE_OK) connection->rollback = prepare(opened, "ROLLBACK", code);
    if (code != SQLITE_OK) {
        log.engine("stored settings: cannot write " + name + " (" + sqlite3_errmsg(opened) +
                   "); the values live in memory only");
        return nullptr;
    }
    execute(opened, ("PRAGMA cache_size=" + std::to_string(kCachePages)).c_str());
    connection->database = std::move(database);
    connection->checkpointer = origin.checkpointer();
    // Without a second connection SQLite checkpoints inside the commits, as it does by default.
    if (connection->checkpointer) {
        sqlite3_wal_hook(
            opened,
            [](void* checkpointer, sqlite3* writer, const char*, int pages) {
                if (pages >= kMostLogPages)
                    sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                else if (pages >= kCheckpointPages)
                    static_cast<WalCheckpointer*>(checkpointer)->request();
                return SQLITE_OK;
            },
            connection->checkpointer.get());
    }
    return std::unique_ptr<SettingsFile>(new SettingsFile(std::move(connection), origin.name()));
}

void SettingsFile::checkpointSoon() {
    if (connection_->checkpointer) connection_->checkpointer->request();
}

int SettingsFile::checkpointsCompleted() const {
    return connection_->checkpointer ? connection_->checkpointer->completed() : 0;
}

bool SettingsFile::write(const Values& values, const Keys& keys, std::string& error, Keys& skipped) {
    sqlite3* database = connection_->database.get();
    sqlite3_stmt* upsert = connection_->upsert.get();
    // The statements are prepared once: a commit parses no SQL.
    const auto run = [](sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        return code == SQLITE_DONE;
    };
    const auto fail = [&] {
        error = sqlite3_errmsg(database);
        sqlite3_reset(upsert);
        if (!sqlite3_get_autocommit(database)) run(connection_->rollback.get());
        return false;
    };
    if (!run(connection_->begin.get())) return fail();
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
        // Nor may a text longer than a row can be stand in the way of the others.
        if (const std::string* text = std::get_if<std::string>(&value);
            text && key.size() + text->size() > static_cast<std::size_t>(kLongestText)) {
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
    if (!run(connection_->commit.get())) return fail();
    return true;
}

}  // namespace engine
