#include "game/services/event_log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/platform/asset_folder.h"
#include "engine/store/settings.h"
#include "game/services/event_log_module.h"
#include "game/services/services_runtime.h"
#include "support/engine_fixture.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

namespace {

// The event log as another process sees it while the game runs its frames.
TEST(EventLogTest, NothingReachesTheDiskBeforeTheFirstFrameEndsAndEachFrameCommitsAtOnce) {
    testing_support::EngineFixture frames;
    TemporaryFolder folder;
    game::EventLog events(frames.engine().log());
    game::EventLogModule module(events);
    frames.engine().addModule(module);
    events.keepIn(folder / "data");
    const auto rows = [&] { return SqliteProbe(folder / "data/events.db").value("SELECT count(*) FROM events"); };

    for (int call = 0; call < 3; ++call) events.record("Singular", "event", {call});
    EXPECT_FALSE(std::filesystem::exists(folder / "data/events.db"));
    frames.frames(1);
    EXPECT_EQ(rows(), "3");
    EXPECT_EQ(SqliteProbe(folder / "data/events.db").value("PRAGMA journal_mode"), "wal");

    events.record("Adjust", "trackEvent", {"tok"});
    events.record("Adjust", "trackEvent", {"tok"});
    EXPECT_EQ(rows(), "3");  // recorded, not yet committed: the frame is still running
    frames.frames(1);
    EXPECT_EQ(rows(), "5");
    EXPECT_EQ(SqliteProbe(folder / "data/events.db").value("SELECT args FROM events ORDER BY seq DESC LIMIT 1"),
              "[\"tok\"]");
    EXPECT_EQ(events.recordCount(), 5u);
    EXPECT_TRUE(frames.log().empty());
    frames.engine().shutdown();
}

// With `--data-dir ""` the stored settings live in memory, and so does the event log: nothing is
// created in the folder the game was started from.
TEST(EventLogTest, WithAnEmptyDataFolderTheEventsStayInMemory) {
    TemporaryFolder folder;
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    {
        testing_support::EngineFixture frames;
        engine::Settings settings(frames.engine().log());
        settings.open("");
        frames.engine().provide<engine::Settings>(settings);
        game::ServicesRuntime runtime(frames.engine(), engine::AssetFolder::locate(), std::filesystem::path(), true);
        runtime.setConfigUrl("http://127.0.0.1:1/config.json");
        runtime.addServiceObjects(frames.world());
        frames.frames(5);
        runtime.events().record("Singular", "event", {"x"});
        frames.frames(1);
        EXPECT_TRUE(runtime.events().usable());
        EXPECT_GT(runtime.events().recordCount(), 1u);
        frames.engine().shutdown();
    }
    std::filesystem::current_path(started);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
