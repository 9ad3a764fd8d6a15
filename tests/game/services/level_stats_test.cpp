/*
 * Plays three levels through LevelStats and checks that a repeated level counts as a session but
 * not as a new level, and that both totals set off the milestones of the asset, which is handed to
 * the Integration driver alone.
 */
#include "game/services/level_stats.h"

#include <gtest/gtest.h>

#include "game/services/integration.h"
#include "game/services/services_fixture.h"

namespace {

class LevelStatsTest : public ::testing::Test, protected ServicesFixture {};

TEST_F(LevelStatsTest, CountsDistinctLevelsAndEverySessionAsMilestones) {
    apiData.SingularTriggerLevelReached = {2};
    apiData.SingularTriggerLevelReachedEventname = {"s_level_2"};
    apiData.FirebaseTriggeredLevelReachedEventname = {"level_2"};
    apiData.AdjustTriggeredLevelReachedEventname = {"lv2tok"};
    apiData.kochavaTriggerSessionReached = {3};
    apiData.SingularTriggerSessionReachedEventname = {"s_session_3"};
    apiData.FirebaseTriggeredSessionReachedEventname = {"session_3"};
    apiData.AdjustTriggeredSessionReachedEventname = {"ss3tok"};
    world().create("Integration").add<game::Integration>().setApiData(apiData);
    auto& stats = world().create("LevelStats").add<game::LevelStats>();
    stats.Level_Based_Game = stats.Session_Based_Game = true;
    frames.frames(1);

    stats.UpdateLevelPlayed("Easy", 1);
    stats.UpdateLevelPlayed("Easy", 1);
    stats.UpdateLevelPlayed("Hard", 1);
    // Level 1 is played twice on Easy and once on Hard. The repeat raises only the session total,
    // so 2 levels meet the level milestone 2 and 3 sessions meet the session milestone 3. Number
    // and difficulty together identify a level, as in the key 1Easy.
    EXPECT_EQ(settings.getInt("LevelsPlayed"), 2);
    EXPECT_EQ(settings.getInt("SessionsPlayed"), 3);
    EXPECT_EQ(settings.getInt("1Easy"), 1);
    EXPECT_EQ(logCount("Levels played   2"), 1);
    EXPECT_EQ(logCount("level completed previously"), 1);
    EXPECT_EQ(logCount("Firebase Level Triggered level_2"), 1);
    EXPECT_EQ(logCount("Event Level Triggered s_level_2"), 1);
    EXPECT_EQ(recordedCount("Firebase Analytics|logEvent|[\"level_2\"]"), 1);
    EXPECT_EQ(recordedCount("Firebase Analytics|logEvent|[\"session_3\"]"), 1);
}

}  // namespace
