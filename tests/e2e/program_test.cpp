#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/child_process.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
    "CHECK(kind IN ('int','float','string')), value NOT NULL)";

struct Outcome {
    int status;
    std::string output;
};

class ProgramTest : public ::testing::Test {
protected:
    Outcome run(const std::vector<std::string>& arguments) const {
        const auto output = folder / ("output-" + std::to_string(runs_++) + ".txt");
        ChildProcess program(GYRORUN_FIXTURE_PROGRAM, arguments, output);
        EXPECT_TRUE(program.started());
        const int status = program.wait();
        return {status, TemporaryFolder::read(output)};
    }
    std::vector<std::string> headless(int frames, std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments{"--headless", "--frames", std::to_string(frames), "--dt", "0.0166667",
                                           "--data-dir", data.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    TemporaryFolder folder;
    std::filesystem::path data = folder / "data";

private:
    mutable int runs_ = 0;
};

TEST_F(ProgramTest, ExitStatusesAndTheirMessages) {
    TemporaryFolder::write(folder / "bad-script.txt", "1 down 3 4\n2 jump\n");
    const std::string badScript = (folder / "bad-script.txt").string();
    const std::string longLine = (folder / "long-line.txt").string();
    TemporaryFolder::write(longLine, "1 quit\n2 click " + std::string(5000, 'B') + "\n");
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {{"--version"}, 0, GYRO_VERSION},
        {{"--help"}, 0, "--screenshot FRAME:FILE"},
        {{"--bogus"}, 2, "--bogus"},
        {{"--frames", "many"}, 2, "--frames: 'many' is not a whole number from 0 up"},
        {{"--dt", "-1"}, 2, "--dt: '-1' is not a positive number of seconds"},
        // Frame times that once hung in the physics catch-up; the longest frame itself still runs.
        {{"--dt", "1e6"}, 2, "--dt: '1e6' is longer than the longest frame, 0.1 s"},
        {{"--dt", "3.4e38"}, 2, "--dt: '3.4e38' is longer than the longest frame, 0.1 s"},
        {{"--dt", "10000"}, 2, "--dt: '10000' is longer than the longest frame, 0.1 s"},
        {{"--dt", "0.1000001"}, 2, "--dt: '0.1000001' is longer than the longest frame"},
        {{"--headless", "--frames", "3", "--dt", "0.1", "--data-dir", data.string()}, 0, "boot: loading scene 1"},
        {{"--input", folder.path().string()}, 2, "--input: " + folder.path().string() + ": not a regular file"},
        {{"--input", "/dev/zero"}, 2, "--input: /dev/zero: not a regular file"},
        {{"--input", longLine}, 2, "--input: " + longLine + ": line 2: longer than 4096 characters"},
        {{"--size", "800"}, 2, "--size: '800' is not WxH"},
        {{"--size", "99999x99999"}, 2, "--size: '99999x99999' is larger than 16384 pixels a side"},
        {{"--size", "640x16385"}, 2, "--size: '640x16385' is larger than 16384 pixels a side"},
        // A screenshot asked for and not written ends the run with status 1 and the reason.
        {headless(3, {"--screenshot", "2:/proc/nope/x.png"}), 1,
         "[engine] cannot save frame 2 to /proc/nope/x.png (No such file or directory); the run ends"},
        {headless(3, {"--screenshot", "2:/dev/full"}), 1,
         "[engine] cannot save frame 2 to /dev/full (No space left on device); the run ends"},
        {{"--screenshot", "frame.png"}, 2, "--screenshot: 'frame.png' is not FRAME:FILE"},
        {{"--input", badScript}, 2, "--input: " + badScript + ": line 2: unknown event 'jump'"},
        // A log under a file, not a folder: nothing can be made there.
        {headless(1, {"--log", badScript + "/log.txt"}), 1,
         "[engine] start-up failed: cannot open the log file " + badScript + "/log.txt"},
        {headless(3), 0, "boot: loading scene 1"},
    };
    for (const auto& test : cases) {
        const Outcome outcome = run(test.arguments);
        EXPECT_EQ(outcome.status, test.status) << test.arguments.front() << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(test.message), std::string::npos) << outcome.output;
    }
}

// A disk that fills up in the middle of the picture: the file size limit stands in for it. The
// truncated PNG is removed and the run ends with status 1 at that frame.
TEST_F(ProgramTest, AScreenshotCutShortByAFullDiskIsRemoved) {
    const auto whole = folder / "whole.png";
    ASSERT_EQ(run(headless(3, {"--screenshot", "2:" + whole.string()})).status, 0);
    const auto wholeSize = std::filesystem::file_size(whole);
    ASSERT_GT(wholeSize, 4096u);

    const auto cut = folder / "cut.png";
    // Settings in memory only, so that the limit meets nothing but the picture.
    const std::vector<std::string> arguments{
        "-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"", GYRORUN_FIXTURE_PROGRAM, "--headless", "--frames", "5",
        "--dt", "0.0166667", "--data-dir", "", "--screenshot", "2:" + cut.string()};
    const auto output = folder / "cut-output.txt";
    ChildProcess program("/bin/sh", arguments, output);
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.wait(), 1);
    const std::string said = TemporaryFolder::read(output);
    EXPECT_NE(said.find("[engine] cannot save frame 2 to " + cut.string() +
                        " (File too large; the partial file is removed); the run ends"),
              std::string::npos)
        << said;
    EXPECT_FALSE(std::filesystem::exists(cut));
}

TEST_F(ProgramTest, AHeadlessRunWithFixedFrameTimeWritesTheSameLogTwice) {
    std::string logs[2];
    for (int i = 0; i < 2; ++i) {
        // Each log in a folder of its own that does not exist yet: the program makes it.
        const auto log = folder / ("run-" + std::to_string(i)) / "log.txt";
        const Outcome outcome = run(headless(120, {"--seed", "42", "--log", log.string()}));
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        logs[i] = TemporaryFolder::read(log);
    }
    EXPECT_EQ(logs[0], logs[1]);
    // The seed in use comes first; the test environment has no sound card: the audio module says so
    // once, then the scenes speak.
    EXPECT_EQ(logs[0],
              "[engine] random seed 42\n"
              "[engine] no audio device (no audio device could be opened): the game runs silent\n"
              "boot: loading scene 1\nmenu: started in frame 2\nmenu: 60 frames\nmenu: loading scene 2\n"
              "play: started in frame 92\n");

    const SqliteProbe settings(data / "settings.db");
    EXPECT_EQ(settings.rows("SELECT type, name, sql FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{std::string("table|settings|") + kSchema});
    EXPECT_EQ(settings.value("PRAGMA journal_mode"), "wal");
}

// A scripted press on the left half is held for exactly the frames up to its release, and the
// script's quit ends the run before its frame limit.
TEST_F(ProgramTest, AScriptedPressIsHeldForExactlyItsFramesAndQuitEndsTheRun) {
    const auto script = folder / "press.txt";
    TemporaryFolder::write(script, "95 down 100 360\n99 up 100 360\n101 quit\n");
    const auto log = folder / "log.txt";
    const Outcome outcome = run(headless(500, {"--seed", "9", "--input", script.string(), "--log", log.string()}));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(TemporaryFolder::read(log),
              "[engine] random seed 9\n"
              "[engine] no audio device (no audio device could be opened): the game runs silent\n"
              "boot: loading scene 1\nmenu: started in frame 2\nmenu: 60 frames\nmenu: loading scene 2\n"
              "play: started in frame 92\npointer 0 down at 100 360\npointer 0 held in frame 95\n"
              "pointer 0 held in frame 96\npointer 0 held in frame 97\npointer 0 held in frame 98\n"
              "pointer 0 up at 100 360\n");
}

TEST_F(ProgramTest, ADamagedSettingsFileIsMovedAsideAndTheGameGoesOn) {
    const std::pair<const char*, std::string> cases[] = {
        {"random bytes", std::string("\x13\x9f\x00\xfe\x42 garbage \x01\x02", 16) + std::string(5000, '\x7f')},
        {"another format", "{\"GameMode\": 2}\n"},
        {"another shape", ""},
    };
    for (const auto& [what, content] : cases) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const auto file = data / "settings.db";
        TemporaryFolder::write(file, content);
        if (content.empty()) SqliteProbe(file).execute("CREATE TABLE settings(name TEXT, number REAL)");
        const std::string original = TemporaryFolder::read(file);

        const Outcome outcome = run(headless(5));
        EXPECT_EQ(outcome.status, 0) << what << "\n" << outcome.output;
        const auto aside = data / "settings.db.damaged-1";
        EXPECT_NE(outcome.output.find("[engine] stored settings: " + file.string() + " is damaged"), std::string::npos)
            << what << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find("moved it to " + aside.string()), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find("menu: started in frame 2"), std::string::npos) << outcome.output;
        EXPECT_EQ(TemporaryFolder::read(aside), original) << what;
        EXPECT_EQ(SqliteProbe(file).value("SELECT sql FROM sqlite_master WHERE type = 'table'"), kSchema) << what;
    }
}

// Each round kills the writer while it commits a frame's writes every frame; the file must then be
// whole and hold one complete frame, and the next round must open it without complaint.
TEST_F(ProgramTest, StoredSettingsSurviveAKillAtAnyMoment) {
    std::filesystem::create_directories(data);
    for (int round = 0; round < 4; ++round) {
        const auto output = folder / ("writer-" + std::to_string(round) + ".txt");
        ChildProcess writer(GYRO_STORE_WRITER, {data.string()}, output);
        ASSERT_TRUE(writer.started());
        // Wait until this run has committed a few dozen frames, then kill it mid-stride.
        for (int polls = 0; polls < 5000; ++polls) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const std::string frame =
                SqliteProbe(data / "settings.db").value("SELECT value FROM settings WHERE key = 'half'");
            if (!frame.empty() && !frame.starts_with("error") && std::stod(frame) >= 20 + round * 7 &&
                std::stod(frame) < 1e6)
                break;
        }
        writer.kill(SIGKILL);
        EXPECT_EQ(writer.wait(), 128 + SIGKILL);
        EXPECT_EQ(TemporaryFolder::read(output), "") << "round " << round;

        const SqliteProbe probe(data / "settings.db");
        EXPECT_EQ(probe.value("PRAGMA integrity_check"), "ok");
        const std::string frame = probe.value("SELECT value FROM settings WHERE key = 'frame'");
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(probe.value("SELECT count(*) FROM settings WHERE kind = 'int' AND value = " + frame), "201");
        EXPECT_EQ(probe.value("SELECT value FROM settings WHERE key = 'half'"), probe.value("SELECT " + frame + " / 2.0"));
        EXPECT_EQ(probe.value("SELECT value FROM settings WHERE key = 'text'"), frame);
    }
}

}  // namespace
