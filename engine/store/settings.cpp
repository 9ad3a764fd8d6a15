#include "engine/store/settings.h"

#include "engine/core/log.h"
#include "engine/store/settings_file.h"

namespace engine {

struct Settings::Database {
    std::unique_ptr<SettingsFile> file;
    // Set while commits fail (a full disk, say), so that the failure is reported once, not every frame.
    bool failing = false;
    SettingsFile::Keys reportedUnstorable;
};

Settings::Settings(Log& log) : log_(log) {}

// Whatever is still waiting reaches the file: a settings object never drops written values.
Settings::~Settings() { commit(); }

bool Settings::open(const std::filesystem::path& dataFolder) {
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
template <class Kind, class Values, class Fallback>
Kind read(const Values& values, std::string_view key, Fallback fallback) {
    const auto found = values.find(key);
    if (found == values.end()) return Kind(fallback);
    if (const Kind* value = std::get_if<Kind>(&found->second)) return *value;
    return Kind(fallback);
}
}  // namespace

int Settings::getInt(std::string_view key, int fallback) const { return read<int>(values_, key, fallback); }

float Settings::getFloat(std::string_view key, float fallback) const { return read<float>(values_, key, fallback); }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return read<std::string>(values_, key, fallback);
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
    const auto found = values_.find(key);
    if (found != values_.end())
        if (const std::string* current = std::get_if<std::string>(&found->second); current && *current == value) return;
    store(values_, key, std::string(value));
    changed(key);
}

void Settings::changed(std::string_view key) {
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

void Settings::commit() {
    if (dirty_.empty()) return;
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
    database_->failing = false;
    for (const std::string& key : unstorable)
        if (database_->reportedUnstorable.insert(key).second)
            log_.engine("stored settings: \"" + key + "\" is not a number and is kept in memory only");
    dirty_.clear();
}

}  // namespace engine
