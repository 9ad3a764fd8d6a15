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

// The SQLite file behind the stored settings: one table, WAL journal, every batch of writes in one
// transaction, which never waits for the disk (the log is folded into the file on another thread). Opening checks the file thoroughly; a damaged or foreign one is salvaged row by row
// and moved aside, so that no value that can still be read is lost and the game always gets a
// usable file when the folder allows one.
class SettingsFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    static constexpr const char* kFileName = "settings.db";
    static constexpr const char* kSchema =
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
        "CHECK(kind IN ('int','float','string')), value NOT NULL)";

    // Opens the file, creating it when missing, and adds every value it holds to `values`.
    // Values salvaged from a damaged file are not in the fresh file yet: their keys are added to
    // `unwritten`. Answers nothing when no usable file can be had; what could be read is in
    // `values` then too.
    static std::unique_ptr<SettingsFile> open(const std::filesystem::path& file, Log& log, Values& values,
                                              Keys& unwritten);
    // The same reading, checks and salvage over a copy of a file's bytes held in memory, which stays
    // in memory: nothing touches the disk and no thread starts. A damaged image is dropped for an
    // empty database once what it holds has been read. (An image takes one block of SQLite's,
    // and SQLite's blocks are capped at a few MiB: a larger one counts as unusable.)
    static std::unique_ptr<SettingsFile> openImage(std::string_view bytes, Log& log, Values& values, Keys& unwritten);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the given keys' values in one transaction; on failure nothing of it is written and
    // error says why. Values that the file cannot hold (a NaN float, a text over 1 MiB) are skipped
    // and listed in skipped.
    bool write(const Values& values, const Keys& keys, std::string& error, Keys& skipped);
    // Asks for what is committed to be folded from the write-ahead log into the file, off the
    // main thread; the log is also folded on its own once it grows long, and when the file closes.
    void checkpointSoon();
    int checkpointsCompleted() const;

private:
    struct Connection;
    class Origin;
    class FileOrigin;
    class ImageOrigin;
    static std::unique_ptr<SettingsFile> open(Origin& origin, Log& log, Values& values, Keys& unwritten);
    SettingsFile(std::unique_ptr<Connection> connection, std::filesystem::path path);

    std::unique_ptr<Connection> connection_;
    std::filesystem::path path_;
};

}  // namespace engine
