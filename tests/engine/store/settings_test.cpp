#include "engine/store/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "support/log_capture.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

namespace {

using engine::Settings;

constexpr const char* kSchema =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
    "CHECK(kind IN ('int','float','string')), value NOT NULL)";

class SettingsTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder / "settings.db"; }

    TemporaryFolder folder;
    engine::Log log;
    LogCapture captured{log};
};

TEST_F(SettingsTest, ValuesSurviveReopeningWithTheirKinds) {
    {
        Settings settings(log);
        ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
        settings.setInt("GameMode", 3);
        settings.setFloat("Un_Easy_Best", 12.375f);
        settings.setString("ZQ_Controls", "Tilt");
        settings.setInt("Negative", std::numeric_limits<int>::min());
        settings.commit();
    }
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    EXPECT_EQ(settings.getInt("GameMode"), 3);
    EXPECT_EQ(settings.getFloat("Un_Easy_Best"), 12.375f);
    EXPECT_EQ(settings.getString("ZQ_Controls"), "Tilt");
    EXPECT_EQ(settings.getInt("Negative"), std::numeric_limits<int>::min());
    // Absent keys and keys of another kind answer the default.
    EXPECT_FALSE(settings.hasKey("TotalCoins"));
    EXPECT_EQ(settings.getInt("TotalCoins"), 0);
    EXPECT_EQ(settings.getString("Singular", "FirstTime"), "FirstTime");
    EXPECT_EQ(settings.getInt("ZQ_Controls", 7), 7);
    EXPECT_EQ(settings.getFloat("GameMode", 1.5f), 1.5f);
    EXPECT_EQ(settings.getString("GameMode"), "");
    EXPECT_EQ(captured.count("[engine]"), 0) << captured.joined();
}

TEST_F(SettingsTest, AKeyTakesTheKindOfItsLatestWrite) {
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    settings.setInt("Volume", 1);
    settings.setFloat("Volume", 0.5f);
    settings.commit();
    EXPECT_EQ(settings.getInt("Volume", -1), -1);
    EXPECT_EQ(SqliteProbe(file()).value("SELECT kind, value FROM settings WHERE key = 'Volume'"), "float|0.5");
}

TEST_F(SettingsTest, WritesReachTheFileOnlyAtCommitInOneTransaction) {
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    const SqliteProbe outside(file());
    settings.setInt("a", 1);
    settings.setInt("b", 2);
    EXPECT_EQ(settings.getInt("a"), 1);  // reads come from memory at once
    EXPECT_EQ(outside.value("SELECT count(*) FROM settings"), "0");
    settings.commit();
    EXPECT_EQ(outside.rows("SELECT key, kind, value FROM settings ORDER BY key"),
              (std::vector<std::string>{"a|int|1", "b|int|2"}));
}

TEST_F(SettingsTest, TheFileHasExactlyTheSettingsTableInWalMode) {
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    const SqliteProbe probe(file());
    EXPECT_EQ(probe.rows("SELECT sql FROM sqlite_master WHERE type = 'table'"), std::vector<std::string>{kSchema});
    EXPECT_EQ(probe.value("PRAGMA journal_mode"), "wal");
}

TEST_F(SettingsTest, MissingDataFolderIsCreated) {
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder / "deep/down/gyrorun"));
    EXPECT_TRUE(std::filesystem::exists(folder / "deep/down/gyrorun/settings.db"));
}

TEST_F(SettingsTest, AnUnusableFolderLeavesTheValuesInMemory) {
    TemporaryFolder::write(folder / "plain-file", "not a folder");
    Settings settings(log);
    EXPECT_FALSE(settings.open(folder / "plain-file/gyrorun"));
    EXPECT_TRUE(captured.contains("[engine] stored settings: cannot create the data folder")) << captured.joined();
    settings.setInt("TotalCoins", 12);
    settings.commit();
    EXPECT_EQ(settings.getInt("TotalCoins"), 12);
}

TEST_F(SettingsTest, NotANumberDoesNotBlockTheOtherWrites) {
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    settings.setFloat("Broken", std::numeric_limits<float>::quiet_NaN());
    settings.setInt("Fine", 4);
    settings.commit();
    settings.setFloat("Broken", std::numeric_limits<float>::quiet_NaN());
    settings.commit();
    EXPECT_TRUE(std::isnan(settings.getFloat("Broken")));
    EXPECT_EQ(captured.count("\"Broken\" is not a number"), 1) << captured.joined();
    EXPECT_EQ(SqliteProbe(file()).rows("SELECT key FROM settings"), std::vector<std::string>{"Fine"});
}

// A damaged or foreign file is moved aside with its bytes untouched; the game goes on with a fresh
// file holding whatever could be read from the old one.
struct DamagedCase {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    std::vector<std::string> salvaged;  // key|kind|value rows expected in the fresh file
};

void makeFile(const std::filesystem::path& file, const std::string& sql) {
    const SqliteProbe probe(file);
    ASSERT_TRUE(probe.execute(sql));
}

const DamagedCase kDamagedCases[] = {
    {"RandomBytes",
     [](const std::filesystem::path& file) {
         std::string bytes(8192, '\0');
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
         TemporaryFolder::write(file, bytes);
     },
     {}},
    {"TextFile", [](const std::filesystem::path& file) { TemporaryFolder::write(file, "GameMode=2\nTotalCoins=9\n"); },
     {}},
    {"TableOfAnotherShape",
     [](const std::filesystem::path& file) {
         TemporaryFolder::write(file, "");
         makeFile(file,
                  "CREATE TABLE settings(key TEXT, value);"
                  "INSERT INTO settings VALUES('TotalCoins', 40), ('Un_Easy_Best', 2.5), ('ZQ_Controls', 'Tilt'),"
                  "('Nothing', NULL)");
     },
     {"TotalCoins|int|40", "Un_Easy_Best|float|2.5", "ZQ_Controls|string|Tilt"}},
    {"ForeignDatabase",
     [](const std::filesystem::path& file) {
         TemporaryFolder::write(file, "");
         makeFile(file, "CREATE TABLE photos(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO photos VALUES(1, 'x')");
     },
     {}},
};

class DamagedSettingsTest : public SettingsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, IsMovedAsideReportedAndSalvaged) {
    GetParam().make(file());
    const std::string original = TemporaryFolder::read(file());
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    const auto aside = folder / "settings.db.damaged-1";
    ASSERT_TRUE(std::filesystem::exists(aside)) << captured.joined();
    EXPECT_EQ(TemporaryFolder::read(aside), original);
    EXPECT_EQ(captured.count("is damaged"), 1) << captured.joined();
    EXPECT_TRUE(captured.contains(aside.string())) << captured.joined();

    const SqliteProbe fresh(file());
    EXPECT_EQ(fresh.value("SELECT sql FROM sqlite_master WHERE type = 'table'"), kSchema);
    EXPECT_EQ(fresh.rows("SELECT key, kind, value FROM settings ORDER BY key"), GetParam().salvaged);
    settings.setInt("GameMode", 2);
    settings.commit();
    EXPECT_EQ(fresh.value("SELECT value FROM settings WHERE key = 'GameMode'"), "2");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsTest, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    for (const char* content : {"first", "second"}) {
        TemporaryFolder::write(file(), content);
        Settings settings(log);
        ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    }
    EXPECT_EQ(TemporaryFolder::read(folder / "settings.db.damaged-1"), "first");
    EXPECT_EQ(TemporaryFolder::read(folder / "settings.db.damaged-2"), "second");
}

TEST_F(SettingsTest, ReadableRowsOfACorruptedFileAreKept) {
    constexpr int kRows = 3000;
    {
        Settings settings(log);
        ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
        for (int i = 0; i < kRows; ++i) settings.setString("key" + std::to_string(10000 + i), std::string(40, 'v'));
        settings.commit();
    }
    // Overwrite a few pages near the end with garbage; the first pages stay whole.
    std::string bytes = TemporaryFolder::read(file());
    ASSERT_GT(bytes.size(), 40000u);
    for (std::size_t i = bytes.size() - 20000; i < bytes.size() - 8000; ++i) bytes[i] = static_cast<char>(i * 31);
    TemporaryFolder::write(file(), bytes);

    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    EXPECT_TRUE(captured.contains("is damaged")) << captured.joined();
    EXPECT_EQ(settings.getString("key10000"), std::string(40, 'v'));
    const SqliteProbe fresh(file());
    EXPECT_EQ(fresh.value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(fresh.value("SELECT value FROM settings WHERE key = 'key10000'"), std::string(40, 'v'));
}

// A full disk, made real with a file-size limit in a child process: commits fail and are reported
// once, the values stay in memory, and they reach the file once there is room again.
TEST_F(SettingsTest, AFullDiskKeepsTheValuesUntilThereIsRoom) {
    {
        Settings settings(log);
        ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
        settings.setInt("before", 1);
        settings.commit();
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        engine::Log childLog;
        LogCapture childCapture(childLog);
        Settings settings(childLog);
        if (!settings.open(folder.path())) _exit(10);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int frame = 0; frame < 50; ++frame) {
            settings.setString("big" + std::to_string(frame), std::string(8000, 'x'));
            settings.commit();
        }
        if (childCapture.count("cannot write") != 1) _exit(11);
        if (settings.getString("big49").size() != 8000) _exit(12);
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        settings.commit();
        if (childCapture.count("is written again") != 1) _exit(13);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const SqliteProbe probe(file());
    EXPECT_EQ(probe.value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(probe.value("SELECT count(*) FROM settings"), "51");
}

}  // namespace
