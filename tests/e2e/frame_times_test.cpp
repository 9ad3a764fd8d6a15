/*
 * Runs the fixture program headless as a child process and checks the file it writes for
 * --frame-times, then checks that a file it cannot open makes it fail with a message.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace {

// The program times its own frames for the benchmarks: a line per frame, in order.
TEST(FrameTimesTest, EveryFrameGetsItsNumberAndWallTime) {
    const TemporaryFolder folder;
    const auto times = folder / "frames.txt";
    ChildProcess program(GYRORUN_FIXTURE_PROGRAM,
                         {"--headless", "--frames", "30", "--dt", "0.0166667", "--data-dir", (folder / "data").string(),
                          "--frame-times", times.string()},
                         folder / "output.txt");
    ASSERT_TRUE(program.started());
    ASSERT_EQ(program.wait(), 0) << TemporaryFolder::read(folder / "output.txt");
    std::istringstream lines(TemporaryFolder::read(times));
    long long frame = 0, micros = 0, expected = 0;
    // Reading stops at the first line that is not two numbers, so a damaged or short file shows up
    // in the final count. Numbering starts at 1, and 30 frames leave expected at 30.
    while (lines >> frame >> micros) {
        EXPECT_EQ(frame, ++expected);
        EXPECT_GT(micros, 0) << "frame " << frame;
    }
    EXPECT_EQ(expected, 30);

    // The folder "absent" is not created, so the file in it cannot be opened.
    ChildProcess unwritable(GYRORUN_FIXTURE_PROGRAM,
                            {"--headless", "--frames", "1", "--data-dir", (folder / "data").string(), "--frame-times",
                             (folder / "absent" / "frames.txt").string()},
                            folder / "output-2.txt");
    ASSERT_TRUE(unwritable.started());
    EXPECT_EQ(unwritable.wait(), 1);
    EXPECT_NE(TemporaryFolder::read(folder / "output-2.txt").find("cannot open the frame-times file"), std::string::npos);
}

}  // namespace
