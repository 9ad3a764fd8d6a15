/*
 * Plays the whole play scene through its main turns: start, crash, continue offer, game over,
 * restart and pause. SetUp stores the settings, loads the scene and waits out the countdown, so a
 * test body begins with the run in RUNNING. Crashes are made by touching the player with a
 * collider, and screens are left by clicking their buttons, after which the tests read the
 * manager's state, the visible objects, the stored settings and the log. A restart reloads the
 * scene, so objects are looked up again after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "game/controls/collision_manager.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/managers/level_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stats_manager.h"
#include "game/scenes/obstacle_sets.h"
#include "game/scene_index.h"
#include "game/screens/screen_manager.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

// Holds an easy run that has just left the countdown; the settings go in before the load so that
// the scene starts with them.
class PlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.settings().setInt("GameMode", 1);
        game.settings().setInt("ZQ_Un_Sound", 1);
        game.settings().setInt("ZQ_Un_Music", 1);
        game.engine().loadSceneNow(game::SceneIndex::kPlay);
        game.frames(1);
        waitForTheCountDown();
    }

    // Every run begins with the countdown, which holds the run in NOT_STARTED.
    void waitForTheCountDown() {
        // The limit keeps a countdown that never ends from hanging the test. The loop stops at the
        // first frame seen in RUNNING, so hardly any run time has passed. A fatal failure here
        // during SetUp also keeps the test body from running.
        for (int frame = 0; frame < 200 && game::GameManager::instance->_gameState != State::RUNNING; ++frame)
            game.frames(1);
        ASSERT_EQ(game::GameManager::instance->_gameState, State::RUNNING);
    }

    engine::SceneObject& player() { return *game.world().find("Player"); }
    // The piece comes from the second track because the first segment starts without a set. It is
    // looked up at each call, since a restart replaces the scene and a second track load may
    // replace the set.
    engine::Collider& obstaclePiece() {
        const auto& pool = game.component<game::ObstacleCreationManager>("/GameManager/LevelManager");
        engine::SceneObject& set = *pool.mLoaded_2nd_TrackObstacle.get();
        return *set.transform().children().front()->object().component<engine::Collider>();
    }
    // Picks out the log lines with the engine's own prefix, in the order they were logged; other
    // lines do not count as faults.
    std::vector<std::string> engineFaults() const {
        std::vector<std::string> faults;
        for (const std::string& line : game.log())
            if (line.starts_with("[engine]")) faults.push_back(line);
        return faults;
    }

    GameFixture game;
};

TEST_F(PlaySceneTest, StartsRunningWithoutFaults) {
    game.frames(30);
    EXPECT_EQ(game::GameManager::instance->_gameState, State::RUNNING);
    // The timer has counted the 30 frames since the countdown ended: 30 x 0.02 s = 0.60 s.
    EXPECT_EQ(game.component<engine::TextMesh>("TimerText").text(), "0.60  Sec");
    std::vector<std::string> screens;
    // The order of the array is checked along with its names, and an empty slot is written as
    // "(none)" rather than followed.
    for (const auto& screen : game.component<game::ScreenManager>("GameManager")._GUIItmManagerArr)
        screens.push_back(screen ? screen->name() : "(none)");
    EXPECT_EQ(screens, (std::vector<std::string>{"PauseScreen", "Continue", "GameOverScreen"}));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(engineFaults().empty()) << engineFaults().front();
}

// A crash books the run and offers a continue; "no" leads to the game-over screen, whose restart
// reloads the scene with a continue offered again.
TEST_F(PlaySceneTest, FirstCrashOffersAContinueAndRestartOffersOneAgain) {
    game.frames(10);
    game.touch(player(), obstaclePiece());
    EXPECT_EQ(game::GameManager::instance->_gameState, State::GAMEOVER);
    EXPECT_TRUE(game.world().find("Continue"));
    EXPECT_FALSE(game.world().find("PauseButton"));
    EXPECT_TRUE(game.settings().hasKey("Un_Easy_Last"));
    EXPECT_EQ(game.settings().getInt("RattingPopUp"), 1);

    game.component<engine::Button>("Continue/ContinueCard/NoButton").click();
    game.frames(1);
    EXPECT_TRUE(game.world().find("GameOverScreen"));
    EXPECT_FALSE(game.world().find("Continue"));
    EXPECT_EQ(game.settings().getInt("session"), 1);

    game.component<engine::Button>("GameOverScreen/GameOverCard/RestartButton").click();
    game.waitForTheLoad();
    EXPECT_EQ(game::GameManager::instance->_gameState, State::NOT_STARTED);
    waitForTheCountDown();
    // A second crash in the same run would go straight to game over, so the count must be back at
    // zero for the next touch to bring the offer.
    EXPECT_EQ(game::GameManager::instance->revivesShown(), 0);
    game.touch(player(), obstaclePiece());
    EXPECT_TRUE(game.world().find("Continue"));
    EXPECT_TRUE(engineFaults().empty()) << engineFaults().front();
}

// After a continue the set that was hit waits in the parking place; it stays its segment's set and
// goes back to the pool only at the segment's next load.
TEST_F(PlaySceneTest, TheHitSetIsParkedAndReturnsToThePoolAtItsSegmentsNextLoad) {
    auto& pool = game.component<game::ObstacleCreationManager>("/GameManager/LevelManager");
    // A copy of the reference is kept because the pool's own field is overwritten when the second
    // track loads again.
    const engine::Ref<engine::SceneObject> hitSet = pool.mLoaded_2nd_TrackObstacle;
    game.touch(player(), obstaclePiece());
    ASSERT_EQ(pool.hittedObstacleRoot().get(), hitSet.get());
    pool.OnRestartShiftObstacle();
    EXPECT_EQ(hitSet->transform().position(), game::ObstacleCreationManager::kParkingPosition);
    EXPECT_EQ(pool.mLoaded_2nd_TrackObstacle.get(), hitSet.get());
    EXPECT_EQ(std::ranges::count(pool._targetList, hitSet), 0);
    pool.LoadSecondTrackObstacles({0, 0, 600});
    // The load may draw the returned set again at once. It is then either in the list (1 + 0) or
    // on the track (0 + 1); a sum of 0 would mean it was lost, 2 that it was in both places.
    EXPECT_EQ(std::ranges::count(pool._targetList, hitSet) + (pool.mLoaded_2nd_TrackObstacle == hitSet), 1);
}

// The AI hazard template is there for the level manager; it kills by physics when touched.
TEST_F(PlaySceneTest, TheAiHazardKillsWithoutBooking) {
    auto& levels = game.component<game::LevelManager>("/GameManager/LevelManager");
    engine::SceneObject& hazard = levels._Ai.instantiate(game.world(), {0, 0, 100});
    game.touch(player(), *hazard.transform().children().front()->object().component<engine::Collider>());
    EXPECT_EQ(game::GameManager::instance->_gameState, State::GAMEOVER);
    // The test never stores this key itself, so its absence shows that the crash wrote no coins.
    EXPECT_FALSE(game.settings().hasKey("TotalCoins"));
}

// The clicks act at once, so the state and the body are checked with no frame in between. The body
// is kinematic only while paused, which keeps physics from moving the player.
TEST_F(PlaySceneTest, PauseFreezesAndResumeReleasesThePlayer) {
    game.component<engine::Button>("PauseButton").click();
    EXPECT_EQ(game::GameManager::instance->_gameState, State::PAUSED);
    EXPECT_TRUE(player().component<engine::RigidBody>()->isKinematic());
    // Read after the pause has begun; had the timer gone on, the ten frames would add 0.2 s.
    const float frozen = game.component<game::StatsManager>("/GameManager/StatsManager").runTime();
    game.frames(10);
    EXPECT_EQ(game.component<game::StatsManager>("/GameManager/StatsManager").runTime(), frozen);
    game.component<engine::Button>("PauseScreen/PauseCard/ResumeButton").click();
    EXPECT_EQ(game::GameManager::instance->_gameState, State::RUNNING);
    EXPECT_FALSE(player().component<engine::RigidBody>()->isKinematic());
    EXPECT_FALSE(game.world().find("PauseScreen"));
}

}  // namespace
}  // namespace game_tests
