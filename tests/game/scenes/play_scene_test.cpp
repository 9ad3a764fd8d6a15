#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "game/controls/collision_manager.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stats_manager.h"
#include "game/scenes/obstacle_sets.h"
#include "game/scenes/scene_index.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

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
        for (int frame = 0; frame < 200 && game::GameManager::instance->_gameState != State::RUNNING; ++frame)
            game.frames(1);
        ASSERT_EQ(game::GameManager::instance->_gameState, State::RUNNING);
    }

    engine::SceneObject& player() { return *game.world().find("Player"); }
    engine::Collider& obstaclePiece() {
        const auto& pool = game.component<game::ObstacleCreationManager>("/GameManager/LevelManager");
        engine::SceneObject& set = *pool.mLoaded_2nd_TrackObstacle.get();
        return *set.transform().children().front()->object().component<engine::Collider>();
    }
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
    EXPECT_EQ(game.component<engine::TextMesh>("TimerText").text(), "0.60  Sec");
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
    game.frames(2);
    EXPECT_EQ(game::GameManager::instance->_gameState, State::NOT_STARTED);
    waitForTheCountDown();
    EXPECT_EQ(game::GameManager::instance->revivesShown(), 0);
    game.touch(player(), obstaclePiece());
    EXPECT_TRUE(game.world().find("Continue"));
    EXPECT_TRUE(engineFaults().empty()) << engineFaults().front();
}

TEST_F(PlaySceneTest, PauseFreezesAndResumeReleasesThePlayer) {
    game.component<engine::Button>("PauseButton").click();
    EXPECT_EQ(game::GameManager::instance->_gameState, State::PAUSED);
    EXPECT_TRUE(player().component<engine::RigidBody>()->isKinematic());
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
