/*
 * Keeps all values in a map and tracks the keys that still have to reach the file. Setters change
 * the map and mark a key only when its value or kind differs; commit() hands the marked keys to
 * the SettingsFile and unmarks them once the write succeeds. Without a database the same calls
 * work on the map alone. Getters never touch the file, and they log a problem with a key once.
 */
#include "engine/store/settings.h"

#include <type_traits>

#include "engine/core/log.h"
#include "engine/store/settings_file.h"

namespace engine {

struct Settings::Database {
    std::unique_ptr<SettingsFile> file;
    // Set while commits fail (a full disk, say), so that the failure is reported once, not every frame.
    bool failing = false;
    // Keys already logged as impossible to store; a new database starts with none.
    SettingsFile::Keys reportedUnstorable;
};

Settings::Settings(Log& log) : log_(log) {}

// Whatever is still waiting reaches the file: a settings object never drops written values.
Settings::~Settings() { commit(); }

bool Settings::open(const std::filesystem::path& dataFolder) {
    // The old connection closes before a file is opened again, perhaps the same one.
    database_.reset();
    values_.clear();
    dirty_.clear();
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        log_.engine("stored settings: cannot create the data folder " + dataFolder.string() + " (" +
                    error.message() + "); the values live in memory only");
        return false;
    }
    // Fills values_ even in some cases where it returns null, so what could be read is still
    // served from memory. Keys salvaged from a damaged file also land in dirty_, for the commit
    // below to write into the fresh file.
    auto file = SettingsFile::open(dataFolder / SettingsFile::kFileName, log_, values_, dirty_);
    if (!file) return false;
    database_ = std::make_unique<Database>();
    database_->file = std::move(file);
    commit();  // values salvaged from a damaged file
    return true;
}

void Settings::openInMemory() {
    database_.reset();
    values_.clear();
    dirty_.clear();
}

namespace {
template <class Kind>
constexpr const char* kindName() {
    if constexpr (std::is_same_v<Kind, int>) return "an int";
    if constexpr (std::is_same_v<Kind, float>) return "a float";
    return "a string";
}
}  // namespace

// The kind must match exactly, with no conversion between numbers: a stored int 3 read as a float
// gives the fallback. Kind(fallback) is spelled out because a string_view converts to a string
// only explicitly.
template <class Kind, class Fallback>
Kind Settings::read(std::string_view key, Fallback fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return Kind(fallback);
    if (const Kind* value = std::get_if<Kind>(&found->second)) return *value;
    std::visit([&](const auto& held) { reportOnce(key, std::string("holds ") + kindName<std::decay_t<decltype(held)>>() +
                                                           ", read as " + kindName<Kind>() + ": the default is used"); },
               found->second);
    return Kind(fallback);
}

int Settings::getInt(std::string_view key, int fallback) const { return read<int>(key, fallback); }

float Settings::getFloat(std::string_view key, float fallback) const { return read<float>(key, fallback); }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return read<std::string>(key, fallback);
}

void Settings::noteRange(std::string_view key, int lowest, int highest) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    const int* value = std::get_if<int>(&found->second);
    // Both bounds are inside the range, and a value of another kind is left for the getters to
    // report.
    if (!value || (*value >= lowest && *value <= highest)) return;
    reportOnce(key, "is " + std::to_string(*value) + ", outside " + std::to_string(lowest) + " to " +
                        std::to_string(highest));
}

void Settings::reportOnce(std::string_view key, const std::string& problem) const {
    // The key alone decides, whatever the problem: after a wrong-kind message, a range message for
    // the same key stays silent. The set is mutable because the const getters report through here.
    if (reported_.contains(key)) return;
    reported_.emplace(key);
    log_.engine("stored settings: \"" + std::string(key) + "\" " + problem);
}

bool Settings::hasKey(std::string_view key) const { return values_.contains(key); }

namespace {
// Stores the value under the key; answers whether anything changed.
template <class Values, class Kind>
bool store(Values& values, std::string_view key, Kind&& value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::forward<Kind>(value));
        return true;
    }
    using Stored = std::decay_t<Kind>;
    // Equal means the same kind too: an int 1 over a float 1.0 is a change. A NaN never equals
    // itself, so setting it again always counts as one.
    if (const Stored* current = std::get_if<Stored>(&found->second); current && *current == value) return false;
    found->second = std::forward<Kind>(value);
    return true;
}
}  // namespace

void Settings::setInt(std::string_view key, int value) {
    if (store(values_, key, value)) changed(key);
}

void Settings::setFloat(std::string_view key, float value) {
    if (store(values_, key, value)) changed(key);
}

void Settings::setString(std::string_view key, std::string_view value) {
    // Compares against the view first, so that setting an unchanged string builds no std::string.
    // Past this point the value is known to differ, and store()'s answer is not needed.
    const auto found = values_.find(key);
    if (found != values_.end())
        if (const std::string* current = std::get_if<std::string>(&found->second); current && *current == value) return;
    store(values_, key, std::string(value));
    changed(key);
}

void Settings::changed(std::string_view key) {
    // Only the key is noted; commit() takes the value from values_. Setting a key to 1 and then 2
    // before a commit writes one row, holding 2.
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

void Settings::commitDurably() {
    // The commit goes first, so that the checkpoint asked for next can include these writes.
    commit();
    if (database_) database_->file->checkpointSoon();
}

int Settings::durablePoints() const { return database_ ? database_->file->checkpointsCompleted() : 0; }

void Settings::commit() {
    if (dirty_.empty()) return;
    // In memory there is nothing to write, so the marks are simply dropped; the values stay.
    if (!database_) {
        dirty_.clear();
        return;
    }
    std::string error;
    SettingsFile::Keys unstorable;
    const std::string& where = database_->file->path().string();
    if (!database_->file->write(values_, dirty_, error, unstorable)) {
        // The writes stay pending and are tried again at the next commit.
        if (!database_->failing)
            log_.engine("stored settings: cannot write " + where + " (" + error +
                        "); the values stay in memory and are written when possible");
        database_->failing = true;
        return;
    }
    if (database_->failing) log_.engine("stored settings: " + where + " is written again");
    // Cleared on success, so that a later run of failures is reported anew.
    database_->failing = false;
    for (const std::string& key : unstorable)
        if (database_->reportedUnstorable.insert(key).second)
            log_.engine("stored settings: \"" + key + "\" cannot be stored (not a number, or too long) and is kept in memory only");
    // Unstorable keys are unmarked as well: they are not tried again until a setter marks them.
    dirty_.clear();
}

}  // namespace engine
