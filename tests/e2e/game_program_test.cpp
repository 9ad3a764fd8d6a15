#include <gtest/gtest.h>

#include <fstream>

#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/temporary_folder.h"

namespace {

// The real game, played by its autopilot headless: it must start from a fresh data folder, run to
// the last frame, leave its stored files, draw what it is asked to save, and do all of it the same
// way twice.
class GameProgramTest : public ::testing::Test {
protected:
    struct Outcome {
        int status;
        std::string log;
    };

    Outcome play(int run, std::vector<std::string> more = {}) const {
        const auto log = folder / ("log-" + std::to_string(run) + ".txt");
        std::vector<std::string> arguments{"--headless", "--frames", "600", "--dt", "0.0166667", "--seed", "5",
                                           "--autopilot", "--data-dir", (folder / ("data-" + std::to_string(run))).string(),
                                           "--log", log.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        ChildProcess program(GYRORUN_PROGRAM, arguments, folder / ("output-" + std::to_string(run) + ".txt"));
        EXPECT_TRUE(program.started());
        const int status = program.wait();
        return {status, TemporaryFolder::read(log)};
    }

    TemporaryFolder folder;
};

TEST_F(GameProgramTest, AnAutopilotRunIsRepeatableAndLeavesItsFiles) {
    const auto shot = folder / "frame-500.png";
    const PictureSize size = PictureSize::choose({640, 360}, {160, 90});
    const Outcome first = play(0, {"--screenshot", "500:" + shot.string(), "--size", size.argument()});
    const Outcome second = play(1, {"--size", PictureSize::choose({1280, 720}, {64, 36}).argument()});
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(first.log, second.log);

    for (const char* file : {"settings.db", "events.db"})
        EXPECT_TRUE(std::filesystem::exists(folder / "data-0" / file)) << file;

    // The picture's size is in the PNG header's first chunk.
    const std::string png = TemporaryFolder::read(shot);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const auto bigEndian = [&png](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), static_cast<unsigned>(size.width));
    EXPECT_EQ(bigEndian(20), static_cast<unsigned>(size.height));
}

// A phone destroys the GL context in the background. A run whose context is lost and made again
// in the middle of play draws the frame after it as a run that kept its context does.
TEST_F(GameProgramTest, ARunOnANewGlContextDrawsAsOneThatKeptItsContext) {
    const auto script = [this](const std::string& name, const std::string& lines) {
        const auto file = folder / name;
        std::ofstream(file) << "160 click PlayButton\n" << lines;
        return file.string();
    };
    const std::string plain = script("plain.txt", "");
    const std::string losing = script("losing.txt", "250 gl lose\n252 gl restore\n");
    const auto kept = folder / "kept.png", restored = folder / "restored.png";
    const std::vector<std::string> common{"--size", PictureSize::choose({480, 270}, {96, 54}).argument()};
    const auto run = [&](int number, const std::string& input, const std::filesystem::path& shot) {
        std::vector<std::string> more = common;
        more.insert(more.end(), {"--input", input, "--screenshot", "290:" + shot.string()});
        return play(number, more);
    };
    const Outcome first = run(0, plain, kept);
    const Outcome second = run(1, losing, restored);
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_NE(second.log.find("[engine] the GL context is lost"), std::string::npos);
    const std::string keptPng = TemporaryFolder::read(kept);
    ASSERT_FALSE(keptPng.empty());
    EXPECT_TRUE(TemporaryFolder::read(restored) == keptPng) << "the pictures differ";
}

}  // namespace
