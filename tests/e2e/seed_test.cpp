#include <gtest/gtest.h>

#include <sstream>

#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/temporary_folder.h"

namespace {

// Which obstacle sets a run meets follows from the random seed alone: the real game, headless,
// starts a run and lets it crash without steering; the crash's time tells which set stood first.
class SeedTest : public ::testing::Test {
protected:
    std::string play(const std::vector<std::string>& seed) {
        const std::string run = std::to_string(runs_++);
        const auto log = folder / ("log-" + run + ".txt");
        TemporaryFolder::write(folder / "input.txt", "130 click PlayButton\n");
        std::vector<std::string> arguments{"--headless", "--frames", "900", "--dt", "0.0166667", "--size",
                                           PictureSize::choose({320, 180}, {64, 36}).argument(),
                                           "--data-dir", (folder / ("data-" + run)).string(), "--input",
                                           (folder / "input.txt").string(), "--log", log.string()};
        arguments.insert(arguments.end(), seed.begin(), seed.end());
        ChildProcess program(GYRORUN_PROGRAM, arguments, folder / ("output-" + run + ".txt"));
        EXPECT_TRUE(program.started());
        EXPECT_EQ(program.wait(), 0);
        return TemporaryFolder::read(log);
    }
    static std::string seedLine(const std::string& log) { return log.substr(0, log.find('\n')); }
    // The run's time at its crash, the line after "Collision".
    static std::string crashTime(const std::string& log) {
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (line == "Collision" && std::getline(lines, line)) return line;
        return "no crash";
    }

    TemporaryFolder folder;

private:
    int runs_ = 0;
};

TEST_F(SeedTest, ALaunchWithoutASeedDrawsItsOwnAndLogsItForAReplay) {
    const std::string first = play({});
    const std::string second = play({});
    const std::string prefix = "[engine] random seed ";
    ASSERT_TRUE(first.starts_with(prefix)) << first;
    ASSERT_TRUE(second.starts_with(prefix)) << second;
    EXPECT_NE(seedLine(first), seedLine(second));

    // The logged seed is the one in use: given back, it plays the same run to the same log.
    EXPECT_EQ(play({"--seed", seedLine(first).substr(prefix.size())}), first);
}

TEST_F(SeedTest, TheSameSeedWritesTheSameLogAndAnotherSeedMeetsOtherSets) {
    const std::string one = play({"--seed", "1"});
    EXPECT_EQ(play({"--seed", "1"}), one);
    EXPECT_NE(crashTime(one), "no crash");
    EXPECT_NE(crashTime(play({"--seed", "3"})), crashTime(one));
}

}  // namespace
