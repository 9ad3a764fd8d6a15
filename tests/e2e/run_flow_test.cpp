#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

namespace {

// The real game headless, played through scripted input as a player would: boot, menu, play, a
// crash without steering, no continue, the game-over screen's restart, a second crash and home.
class RunFlowTest : public ::testing::Test {
protected:
    struct Outcome {
        int status;
        std::vector<std::string> log;
    };

    Outcome play(int frames, const std::string& script) const {
        const auto input = folder / "input.txt";
        const auto log = folder / "log.txt";
        TemporaryFolder::write(input, script);
        ChildProcess program(GYRORUN_PROGRAM,
                             {"--headless", "--frames", std::to_string(frames), "--dt", "0.0166667", "--seed", "3",
                              "--size", PictureSize::choose({1280, 720}, {64, 36}).argument(),
                              "--data-dir", data.string(), "--input", input.string(), "--log", log.string()},
                             folder / "output.txt");
        EXPECT_TRUE(program.started());
        const int status = program.wait();
        std::vector<std::string> lines;
        std::istringstream text(TemporaryFolder::read(log));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return {status, lines};
    }
    std::string stored(const std::string& key) const {
        return SqliteProbe(data / "settings.db").value("SELECT value FROM settings WHERE key = '" + key + "'");
    }

    TemporaryFolder folder;
    std::filesystem::path data = folder / "data";
};

TEST_F(RunFlowTest, ACrashBooksTheRecordsAndRestartOffersAContinueAgain) {
    // A player who has chosen easy before: the store exists and holds the mode.
    ASSERT_EQ(play(3, "").status, 0);
    // (The main menu has written the first-run mode already.)
    ASSERT_TRUE(
        SqliteProbe(data / "settings.db").execute("INSERT OR REPLACE INTO settings VALUES('GameMode', 'int', 1)"));

    // Every easy set has a row across the top of the track within 50 units of its segment's start,
    // so a run without steering crashes about eight seconds after its countdown (2.4 s). Clicking
    // the continue screen's "no" after the second crash only works if a continue was offered again.
    // The clicks name each button by its screen only, whatever objects the screen wraps it in.
    const Outcome outcome = play(1650,
                                 "130 click PlayButton\n"
                                 "850 click Continue/NoButton\n"
                                 "870 click GameOverScreen/RestartButton\n"
                                 "1600 click Continue/NoButton\n"
                                 "1620 click GameOverScreen/HomeButton\n");
    ASSERT_EQ(outcome.status, 0);
    const auto count = [&](const std::string& line) { return std::ranges::count(outcome.log, line); };
    EXPECT_EQ(count("Play"), 1);
    EXPECT_EQ(count("Collision"), 2);
    for (const std::string& line : outcome.log) EXPECT_FALSE(line.starts_with("[engine] click")) << line;
    // Every shader build the run draws with was made ahead, while the splash showed.
    for (const std::string& line : outcome.log) EXPECT_FALSE(line.ends_with("when first drawn with")) << line;

    const double last = std::stod(stored("Un_Easy_Last"));
    EXPECT_GT(last, 6.5);
    EXPECT_LT(last, 8.5);
    EXPECT_GE(std::stod(stored("Un_Easy_Best")), last);
    EXPECT_EQ(stored("TotalCoins"), "2");  // one coin for each run of five seconds and more
    EXPECT_EQ(stored("RattingPopUp"), "2");
    EXPECT_EQ(stored("session"), "2");     // two game-over screens
}

}  // namespace
