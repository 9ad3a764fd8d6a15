/*
 * Checks that the manager logs one login event, and only after the analytics dependency check has
 * succeeded. Calls are observed as rows or counts in the event log, and frames must run before the
 * result of the check arrives.
 */
#include "game/services/firebase_manager.h"

#include <gtest/gtest.h>

#include "engine/net/frames.h"
#include "game/services/services_fixture.h"

namespace {

class FirebaseManagerTest : public ::testing::Test, protected ServicesFixture {};

TEST_F(FirebaseManagerTest, LogsTheLoginEventOnceTheCheckCompletesOnTheMainThread) {
    world().create("FirebaseManager").add<game::FirebaseManager>();
    world().create("FirebaseManager").add<game::FirebaseManager>();  // a later scene's duplicate
    ASSERT_TRUE(runFramesUntil(engine(), [&] { return recorded().size() == 2; }));
    // Two rows are already there; the further frames give the duplicate manager time to add a
    // third if it were not ignored.
    frames.frames(3);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Firebase Analytics|checkAndFixDependencies|[]",
                                                     "Firebase Analytics|logEvent|[\"login\"]"}));
    EXPECT_EQ(world().find("FirebaseManager"), &game::FirebaseManager::instance->object());
    EXPECT_TRUE(game::FirebaseManager::instance->object().keptAcrossLoads());
}

TEST(FirebaseManagerWithoutEventLog, AnUnavailableServiceLogsNothing) {
    testing_support::EngineFixture frames;
    game::EventLog closed(frames.engine().log());  // never opened: the dependency is missing
    game::RecordedAnalytics analytics(closed);
    frames.engine().provide<game::AnalyticsService>(analytics);
    frames.world().create("FirebaseManager").add<game::FirebaseManager>();
    ASSERT_TRUE(runFramesUntil(frames.engine(), [&] { return closed.recordCount() == 1; }));
    // An event that must not happen cannot be waited for, so the count is checked again after
    // ample frames.
    frames.frames(20);
    EXPECT_EQ(closed.recordCount(), 1u);  // the check, and no login event
    frames.engine().shutdown();
}

}  // namespace
