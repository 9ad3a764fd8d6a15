#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/scene_index.h"

namespace game_tests {
namespace {

// The countdown shows the screen it was given by name when it ends. A renamed screen does not
// hold up the run: it starts, the countdown goes, and the name is reported once.
TEST(CountDownFinish, AMissingNextScreenIsReportedWithItsNameAndTheRunStillStarts) {
    GameFixture game;
    game.engine().loadSceneNow(game::SceneIndex::kPlay);
    game.frames(1);
    game.world().findIncludingInactive("PauseButtonScreen")->setName("Renamed");

    for (int frame = 0; frame < 1000 && game::GameManager::instance->_gameState != game::GameManager::eGameState::RUNNING;
         ++frame)
        game.frames(1);
    game.frames(5);
    EXPECT_EQ(game::GameManager::instance->_gameState, game::GameManager::eGameState::RUNNING);
    EXPECT_FALSE(game.world().findIncludingInactive("CountDown")->activeInHierarchy());
    int reports = 0;
    for (const std::string& line : game.log())
        if (line.starts_with("[engine] ")) {
            ++reports;
            EXPECT_NE(line.find("CountDownScreen on /"), std::string::npos) << line;
            EXPECT_NE(line.find("no scene object is at PauseButtonScreen"), std::string::npos) << line;
        }
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace game_tests
