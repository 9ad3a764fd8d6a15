#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/child_process.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

namespace {

// Each round kills the writer while it commits a frame's calls every frame; the event log must then
// be whole, hold only complete frames, and take the next round's calls after them.
TEST(EventLogKillTest, TheEventLogSurvivesAKillAtAnyMomentWithWholeFrames) {
    TemporaryFolder folder;
    const auto file = folder / "events.db";
    std::string before = "0";
    for (int round = 0; round < 4; ++round) {
        const auto output = folder / ("writer-" + std::to_string(round) + ".txt");
        ChildProcess writer(GYRO_EVENT_LOG_WRITER, {folder.path().string()}, output);
        ASSERT_TRUE(writer.started());
        for (int polls = 0; polls < 5000; ++polls) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const std::string rows = SqliteProbe(file).value("SELECT count(*) FROM events");
            if (!rows.empty() && !rows.starts_with("error") && std::stoll(rows) >= std::stoll(before) + 20 * 50)
                break;
        }
        writer.kill(SIGKILL);
        EXPECT_EQ(writer.wait(), 128 + SIGKILL);
        EXPECT_EQ(TemporaryFolder::read(output), "") << "round " << round;

        const SqliteProbe probe(file);
        EXPECT_EQ(probe.value("PRAGMA integrity_check"), "ok");
        const std::string rows = probe.value("SELECT count(*) FROM events");
        EXPECT_GT(std::stoll(rows), std::stoll(before)) << "round " << round;
        // Frame numbers start again in every round; whole frames add up to multiples of 50 all the same.
        EXPECT_EQ(probe.value("SELECT count(*) FROM (SELECT count(*) AS calls FROM events GROUP BY args ->> 0 "
                              "HAVING calls % 50 != 0)"),
                  "0")
            << "every frame that reached the file reached it whole";
        before = rows;
    }
}

}  // namespace
