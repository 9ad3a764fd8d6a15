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
    frames.frames(1);  // starts opening the file, off the main thread
    events.flush();    // as a pause does: waits until it is open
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

// Calls recorded while the file is being opened wait for it, and quitting waits for them.
TEST(EventLogTest, CallsRecordedWhileTheFileOpensAreKeptUntilQuit) {
    TemporaryFolder folder;
    {
        testing_support::EngineFixture frames;
        game::EventLog events(frames.engine().log());
        game::EventLogModule module(events);
        frames.engine().addModule(module);
        events.keepIn(folder.path());
        for (int frame = 0; frame < 3; ++frame) {
            events.record("Singular", "event", {frame});
            frames.frames(1);
        }
        frames.engine().shutdown();
    }
    EXPECT_EQ(SqliteProbe(folder / "events.db").rows("SELECT args FROM events ORDER BY seq"),
              (std::vector<std::string>{"[0]", "[1]", "[2]"}));
}

// A data folder that cannot hold the file is reported once; the calls are then only counted.
TEST(EventLogTest, AnUnusableFileIsReportedOnceAndTheCallsCounted) {
    TemporaryFolder folder;
    TemporaryFolder::write(folder / "data", "a file where the folder should be");
    testing_support::EngineFixture frames;
    game::EventLog events(frames.engine().log());
    events.keepIn(folder / "data");
    for (int call = 0; call < 3; ++call) {
        events.record("Singular", "event", {call});
        events.flush();
    }
    EXPECT_FALSE(events.usable());
    EXPECT_EQ(events.recordCount(), 3u);
    ASSERT_EQ(frames.log().size(), 1u);
    EXPECT_EQ(frames.log()[0].rfind("[engine] the event log events.db cannot be used (", 0), 0u) << frames.log()[0];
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
