#include "engine/store/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/store/settings_file.h"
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
    // Each key read with another kind is said once, however often it is read so.
    EXPECT_EQ(captured.lines(),
              (std::vector<std::string>{
                  "[engine] stored settings: \"ZQ_Controls\" holds a string, read as an int: the default is used",
                  "[engine] stored settings: \"GameMode\" holds an int, read as a float: the default is used"}));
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

// A NaN and a text longer than a row may be are kept in memory; the other writes still reach the file.
TEST_F(SettingsTest, UnstorableValuesDoNotBlockTheOtherWrites) {
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    settings.setFloat("Broken", std::numeric_limits<float>::quiet_NaN());
    settings.setString("Long", std::string(2 << 20, 'x'));
    settings.setInt("Fine", 4);
    settings.commit();
    settings.setFloat("Broken", std::numeric_limits<float>::quiet_NaN());
    settings.commit();
    EXPECT_TRUE(std::isnan(settings.getFloat("Broken")));
    EXPECT_EQ(settings.getString("Long").size(), 2u << 20);
    EXPECT_EQ(captured.count("\"Broken\" cannot be stored"), 1) << captured.joined();
    EXPECT_EQ(captured.count("\"Long\" cannot be stored"), 1) << captured.joined();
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
    {"SchemaFormatOfTheFuture",  // found by fuzzing: it was kept, and the store stayed in memory for good
     [](const std::filesystem::path& file) {
         TemporaryFolder::write(file, "");
         makeFile(file, std::string("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                                    "CHECK(kind IN ('int','float','string')), value NOT NULL);"
                                    "INSERT INTO settings VALUES('TotalCoins', 'int', 7)"));
         std::string bytes = TemporaryFolder::read(file);
         bytes[47] = 9;  // the schema format number, 1 to 4 in every SQLite so far
         TemporaryFolder::write(file, bytes);
     },
     {}},
    {"SchemaThatExhaustsTheParser",  // found by fuzzing: SQLite answers "out of memory" for it
     [](const std::filesystem::path& file) {
         const auto fixture = std::filesystem::path(GYRO_TEST_FIXTURES) / "engine/store/fixtures/schema_out_of_memory.db";
         std::filesystem::copy_file(fixture, file, std::filesystem::copy_options::overwrite_existing);
     },
     {}},
    {"RowLongerThanAnyValue",  // written from outside; the rows around it are kept
     [](const std::filesystem::path& file) {
         TemporaryFolder::write(file, "");
         makeFile(file, std::string(kSchema) + "; INSERT INTO settings VALUES('GameMode', 'int', 2), "
                        "('Huge', 'string', printf('%.*c', 3000000, 'x')), ('TotalCoins', 'int', 7)");
     },
     {"GameMode|int|2", "TotalCoins|int|7"}},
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
    // Each row is read once: the count said is that of the values kept.
    EXPECT_TRUE(captured.contains("kept " + std::to_string(GetParam().salvaged.size()) + " readable values"))
        << captured.joined();
    settings.setInt("GameMode", 2);
    settings.commit();
    EXPECT_EQ(fresh.value("SELECT value FROM settings WHERE key = 'GameMode'"), "2");
}

// An image of the file's bytes in memory, which the fuzz target opens, goes through the same checks
// and salvage and keeps the same values as the file.
TEST_P(DamagedSettingsTest, AnImageOfTheFileKeepsWhatTheFileKeeps) {
    GetParam().make(file());
    const std::string bytes = TemporaryFolder::read(file());
    engine::SettingsFile::Values fromImage, fromFile;
    engine::SettingsFile::Keys unwritten;
    ASSERT_TRUE(engine::SettingsFile::openImage(bytes, log, fromImage, unwritten)) << captured.joined();
    EXPECT_EQ(unwritten.size(), GetParam().salvaged.size());
    ASSERT_TRUE(engine::SettingsFile::open(file(), log, fromFile, unwritten)) << captured.joined();
    EXPECT_EQ(fromImage, fromFile);
    EXPECT_EQ(captured.count("is damaged"), 2) << captured.joined();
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

// Found by fuzzing: a file of 8 KB whose pages lead back to rows already read, so that a walk
// through it never ends. Its salvage took seconds, reading the same rows hundreds of times (and
// counting each time); it reads each row once and moves the file aside as any damaged one.
TEST_F(SettingsTest, AFileWhosePagesLeadBackIsReadOnceAndMovedAside) {
    const auto fixture = std::filesystem::path(GYRO_TEST_FIXTURES) / "engine/store/fixtures/rows_read_over_and_over.db";
    std::filesystem::copy_file(fixture, file());
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
    EXPECT_EQ(TemporaryFolder::read(folder / "settings.db.damaged-1"), TemporaryFolder::read(fixture));
    EXPECT_EQ(settings.getString("Key000"), std::string(20, 'v'));
    const int kept = std::stoi(SqliteProbe(file()).value("SELECT count(*) FROM settings"));
    EXPECT_GE(kept, 50);
    EXPECT_LE(kept, 64);  // the keys the file was made with
    EXPECT_EQ(captured.count("kept " + std::to_string(kept) + " readable values"), 1) << captured.joined();
}

// A file cut short (pages lost at its end) or with a page overwritten in the middle still holds most
// of its rows; all that SQLite can read of them is kept.
TEST_F(SettingsTest, ATruncatedOrPartlyOverwrittenFileKeepsWhatCanStillBeRead) {
    constexpr int kRows = 313;
    const auto original = folder / "original.db";
    {
        Settings settings(log);
        ASSERT_TRUE(settings.open(folder.path())) << captured.joined();
        settings.setInt("TotalCoins", 42);
        settings.setFloat("Un_Easy_Best", 12.5f);
        for (int i = 2; i < kRows; ++i)
            settings.setString(fmt::format("fill{:04}_a_key_long_enough_to_fill_pages", i), std::string(24, 'v'));
    }  // closing folds the journal into the file
    std::filesystem::rename(file(), original);
    const std::string bytes = TemporaryFolder::read(original);
    constexpr std::size_t kPage = 4096;
    ASSERT_EQ(bytes.size() % kPage, 0u);
    ASSERT_GE(bytes.size() / kPage, 12u);

    const struct {
        const char* damage;
        std::string content;
        int atLeast;  // rows that lie on pages the damage spares
    } cases[] = {
        {"last page cut", bytes.substr(0, bytes.size() - kPage), 290},
        {"two pages cut", bytes.substr(0, bytes.size() - 2 * kPage), 290},
        {"ten pages cut", bytes.substr(0, bytes.size() - 10 * kPage), 50},
        {"a middle page overwritten",
         [&] {
             std::string damaged = bytes;
             const std::size_t page = bytes.size() / kPage / 2;
             for (std::size_t i = 0; i < kPage; ++i) damaged[page * kPage + i] = static_cast<char>(i * 131 + 7);
             return damaged;
         }(),
         240},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.damage);
        std::filesystem::remove_all(folder.path() / "data");
        const auto data = folder.path() / "data";
        std::filesystem::create_directories(data);
        TemporaryFolder::write(data / "settings.db", test.content);
        engine::Log caseLog;
        const LogCapture said(caseLog);
        Settings settings(caseLog);
        ASSERT_TRUE(settings.open(data)) << said.joined();
        EXPECT_TRUE(said.contains("is damaged")) << said.joined();
        EXPECT_EQ(TemporaryFolder::read(data / "settings.db.damaged-1"), test.content);
        EXPECT_EQ(settings.getInt("TotalCoins"), 42);
        EXPECT_EQ(settings.getFloat("Un_Easy_Best"), 12.5f);
        const SqliteProbe fresh(data / "settings.db");
        EXPECT_EQ(fresh.value("PRAGMA integrity_check"), "ok");
        const int kept = std::stoi(fresh.value("SELECT count(*) FROM settings"));
        EXPECT_GE(kept, test.atLeast);
        EXPECT_LT(kept, kRows);
        EXPECT_TRUE(said.contains("kept " + std::to_string(kept) + " readable values")) << said.joined();
        EXPECT_EQ(fresh.value("SELECT value FROM settings WHERE key = 'TotalCoins'"), "42");
        // The file was in write-ahead-log mode; its image in memory, which cannot be, reads the same.
        engine::SettingsFile::Values fromImage;
        engine::SettingsFile::Keys unwritten;
        ASSERT_TRUE(engine::SettingsFile::openImage(test.content, caseLog, fromImage, unwritten)) << said.joined();
        EXPECT_EQ(static_cast<int>(fromImage.size()), kept);
    }
}

// Values written from outside the game: one of another kind reads as the default, one out of the
// int's range reads as absent, one outside a reader's range is used as it stands. Each is said once.
TEST_F(SettingsTest, UnexpectedStoredValuesAreReportedOnce) {
    const struct {
        const char* row;  // kind, value
        int read;
        const char* said;
    } cases[] = {
        {"'string', 'abc'", 0, "[engine] stored settings: \"GameMode\" holds a string, read as an int: the default is used"},
        {"'int', 'abc'", 0, "[engine] stored settings: \"GameMode\" holds abc, not an int; it reads as absent"},
        {"'int', 2.5", 0, "[engine] stored settings: \"GameMode\" holds 2.5, not an int; it reads as absent"},
        {"'int', 9999999999", 0, "[engine] stored settings: \"GameMode\" holds 9999999999, not an int; it reads as absent"},
        {"'int', 99", 99, "[engine] stored settings: \"GameMode\" is 99, outside 1 to 3"},
        {"'int', -5", -5, "[engine] stored settings: \"GameMode\" is -5, outside 1 to 3"},
        {"'int', 2", 2, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.row);
        std::filesystem::remove_all(folder.path() / "data");
        const auto data = folder.path() / "data";
        {
            Settings settings(log);
            ASSERT_TRUE(settings.open(data));
        }
        ASSERT_TRUE(SqliteProbe(data / "settings.db")
                        .execute(std::string("INSERT INTO settings VALUES('GameMode', ") + test.row + ")"));
        engine::Log caseLog;
        const LogCapture said(caseLog);
        Settings settings(caseLog);
        ASSERT_TRUE(settings.open(data));
        for (int reader = 0; reader < 3; ++reader) {
            settings.noteRange("GameMode", 1, 3);
            EXPECT_EQ(settings.getInt("GameMode"), test.read);
        }
        EXPECT_EQ(said.lines(), test.said ? std::vector<std::string>{test.said} : std::vector<std::string>{});
    }
}

// Commits only append to the write-ahead log; folding the log into the file, the one step that
// waits for the disk, happens on the store's own thread: when the game asks (going to the
// background) and when the log grows long. What the file alone holds afterwards shows it.
TEST_F(SettingsTest, TheJournalIsFoldedIntoTheFileOffTheMainThread) {
    const auto fileAlone = [&] {
        const auto copy = folder / "copy";
        std::filesystem::create_directories(copy);
        std::filesystem::copy_file(file(), copy / "settings.db", std::filesystem::copy_options::overwrite_existing);
        return SqliteProbe(copy / "settings.db").value("SELECT count(*) FROM settings");
    };
    const auto waitForDurablePoints = [](const Settings& settings, int points) {
        for (int wait = 0; wait < 3000 && settings.durablePoints() < points; ++wait) usleep(10000);
        return settings.durablePoints();
    };
    Settings settings(log);
    ASSERT_TRUE(settings.open(folder.path()));
    settings.setInt("GameMode", 2);
    settings.commit();
    EXPECT_EQ(fileAlone(), "0");  // committed, in the log only
    settings.commitDurably();
    ASSERT_EQ(waitForDurablePoints(settings, 1), 1);
    EXPECT_EQ(fileAlone(), "1");

    // A long log is folded without being asked: about 1500 pages of values.
    for (int frame = 0; frame < 30; ++frame) {
        for (int i = 0; i < 100; ++i) settings.setString("big" + std::to_string(i), std::string(2000, 'a' + frame % 26));
        settings.commit();
    }
    ASSERT_GE(waitForDurablePoints(settings, 2), 2);
    EXPECT_NE(fileAlone(), "1");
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
