#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

namespace {

// The real game headless, sent to the phone's background and ended the ways a phone ends it.
class LifeCycleProgramTest : public ::testing::Test {
protected:
    std::vector<std::string> arguments(const std::string& script, int frames) const {
        TemporaryFolder::write(folder / "input.txt", script);
        return {"--headless", "--frames", std::to_string(frames), "--dt", "0.0166667", "--seed", "1",
                "--size", PictureSize::choose({320, 180}, {64, 36}).argument(), "--data-dir", data.string(),
                "--input", (folder / "input.txt").string(), "--log", log.string()};
    }
    bool logHas(const std::string& line) const {
        return ("\n" + TemporaryFolder::read(log)).find("\n" + line + "\n") != std::string::npos;
    }

    TemporaryFolder folder;
    std::filesystem::path data = folder / "data";
    std::filesystem::path log = folder / "log.txt";
};

// A phone may end a game in the background without a quit: what the run booked must be on disk by
// then. The run crashes at about frame 850 (booking its coin and times) and goes to the background
// at frame 900; the process is killed as soon as the background shows in the log.
TEST_F(LifeCycleProgramTest, KilledRightAfterGoingToTheBackgroundItLosesNothingStored) {
    ChildProcess program(GYRORUN_PROGRAM, arguments("130 click PlayButton\n900 app background\n", 100000),
                         folder / "output.txt");
    ASSERT_TRUE(program.started());
    bool background = false;
    // Emulated, the 900 frames before the background take minutes rather than seconds.
    const auto deadline = std::chrono::steady_clock::now() + (underEmulator() ? std::chrono::minutes(20)
                                                                              : std::chrono::minutes(1));
    while (!background && std::chrono::steady_clock::now() < deadline) {
        background = logHas("[engine] the application entered the background");
        if (!background) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    program.kill(SIGKILL);
    EXPECT_EQ(program.wait(), 128 + SIGKILL);
    ASSERT_TRUE(background) << TemporaryFolder::read(log);
    ASSERT_TRUE(logHas("Collision"));

    const SqliteProbe stored(data / "settings.db");
    EXPECT_EQ(stored.value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(stored.value("SELECT value FROM settings WHERE key = 'TotalCoins'"), "1");
    EXPECT_EQ(stored.value("SELECT value FROM settings WHERE key = 'RattingPopUp'"), "1");
    EXPECT_NE(stored.value("SELECT count(*) FROM settings WHERE key LIKE '%\\_Last' ESCAPE '\\' AND value > 7"), "0");
}

// Each scripted life-cycle line takes the platform's path: the log tells what the game did with it.
TEST_F(LifeCycleProgramTest, EveryLifeCycleLineReachesTheGame) {
    ChildProcess program(GYRORUN_PROGRAM,
                         arguments("130 click PlayButton\n300 app background\n310 app foreground\n"
                                   "320 app lowmemory\n330 click ResumeButton\n400 app terminate\n",
                                   2000),
                         folder / "output.txt");
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.wait(), 0);
    const std::string text = TemporaryFolder::read(log);
    for (const char* line : {"[engine] the application entered the background",
                             "[engine] the application came back to the foreground",
                             "[engine] low memory: releasing what can be rebuilt",
                             "[engine] the platform ends the application"})
        EXPECT_TRUE(logHas(line)) << line << "\n" << text;
    // The click on the pause screen's resume button found it: the run had paused in the background.
    EXPECT_EQ(text.find("[engine] click"), std::string::npos) << text;
    EXPECT_FALSE(logHas("Collision")) << "terminating ended the run before its crash";
}

}  // namespace
