#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

namespace {

// A run with a fixed frame time and seed repeats exactly, on every processor the game is built
// for: the same log and the same stored records, down to the last bit of every float. The
// expected outcome is kept in the tree; the phone's processor (64-bit ARM) must match it as well
// as the desktop's. Set GYRO_WRITE_GOLDEN=1 to write it anew after a deliberate change.
TEST(GoldenRun, AScriptedRunEndsExactlyAsRecorded) {
    TemporaryFolder folder;
    const auto input = folder / "input.txt";
    const auto log = folder / "log.txt";
    const auto data = folder / "data";
    // Play on easy, crash without steering, decline the continue, then leave the game over.
    TemporaryFolder::write(input, "130 click PlayButton\n850 click Continue/ContinueCard/NoButton\n");
    ChildProcess program(GYRORUN_PROGRAM,
                         {"--headless", "--frames", "1000", "--dt", "0.0166667", "--seed", "3", "--size",
                          PictureSize::choose({320, 180}, {64, 36}).argument(),
                          "--data-dir", data.string(), "--input", input.string(), "--log", log.string()},
                         folder / "output.txt");
    ASSERT_TRUE(program.started());
    ASSERT_EQ(program.wait(), 0) << TemporaryFolder::read(folder / "output.txt");

    // Engine diagnostics tell of the machine (its audio device, say) and are left out.
    std::string outcome;
    std::istringstream lines(TemporaryFolder::read(log));
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("[engine] ")) outcome += line + "\n";
    outcome += "--- stored settings ---\n";
    for (const std::string& row : SqliteProbe(data / "settings.db")
                                      .rows("SELECT key, kind, CASE kind WHEN 'float' THEN printf('%!.9g', value) "
                                            "ELSE value END FROM settings ORDER BY key"))
        outcome += row + "\n";

    const std::filesystem::path golden = std::filesystem::path(GYRO_TEST_FIXTURES) / "e2e/golden/scripted_run.txt";
    if (const char* write = std::getenv("GYRO_WRITE_GOLDEN"); write && std::string_view(write) == "1")
        std::ofstream(golden, std::ios::binary | std::ios::trunc) << outcome;
    EXPECT_EQ(outcome, TemporaryFolder::read(golden));
}

}  // namespace
