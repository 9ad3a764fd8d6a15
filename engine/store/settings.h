#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

// Stored settings: what the game remembers between runs, as int, float or string values under
// string keys, in the SQLite file "settings.db" of the data folder. Reads come from memory; writes
// go to memory at once and reach the file when commit() runs (the engine calls it at the end of
// every frame, and on pause and quit), all of a frame's writes in one transaction.
// A key holds one kind; reading it as another kind answers the default (and says so once).
class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    explicit Settings(Log& log);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Opens (or creates) dataFolder/settings.db. A damaged or foreign file is moved aside and
    // reported; the game then goes on with what could be read. Never throws. Returns false when
    // the values can only live in memory (no usable file).
    bool open(const std::filesystem::path& dataFolder);
    // Values in memory only; nothing is written anywhere.
    void openInMemory();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;
    // Says once in the log when the int under the key lies outside [lowest, highest]. The value
    // is still used as read: what an unexpected value does is the reader's rule, not the store's.
    void noteRange(std::string_view key, int lowest, int highest) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    // Every key with its value, in the order of the keys (the inspector shows them as a table).
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

    // Writes what changed since the last commit, in one transaction. A commit survives the
    // process being killed at any moment; it never waits for the disk.
    void commit();
    // Commits, then has what is committed made safe from a power cut too, soon and off the main
    // thread (the moment to do it is the game's: when it goes to the background, say).
    void commitDurably();
    // Durable points reached so far (for tests).
    int durablePoints() const;

private:
    struct Database;

    void changed(std::string_view key);
    template <class Kind, class Fallback>
    Kind read(std::string_view key, Fallback fallback) const;
    // Each stored value is reported at most once a run, however often it is read.
    void reportOnce(std::string_view key, const std::string& problem) const;

    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    std::unique_ptr<Database> database_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
