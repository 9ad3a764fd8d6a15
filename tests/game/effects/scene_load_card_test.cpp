#include <gtest/gtest.h>

#include <functional>

#include "game/effects/scene_load_card.h"
#include "game/managers/game_manager.h"
#include "game/scene_index.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

void pause(ScreenFlowFixture& game) { game.click("PauseButton"); }

void gameOver(ScreenFlowFixture& game) {
    game.crash();
    game.click("NoButton");
}

struct WayOut {
    const char* name;
    std::function<void(ScreenFlowFixture&)> reach;
    std::function<void(ScreenFlowFixture&)> press;
    int scene;
};

std::function<void(ScreenFlowFixture&)> clicking(const char* button) {
    return [button](ScreenFlowFixture& game) { game.click(button); };
}

// The run's own way to a new run, called from code rather than a button, then a frame as a
// click takes.
void managersPlay(ScreenFlowFixture& game) {
    game::GameManager::instance->PlayButtonClick();
    game.frames(1);
}

// Every way out of a run covers the change of scene with the loading card: from the frame of the
// press, over every frame in which the next scene is built and over that scene's first frame,
// whose drawing makes its meshes and shaders ready. No frame in between shows a picture frozen
// without it; the card goes once the new scene has been drawn behind it.
TEST(SceneLoadCardTest, RestartAndHomeShowTheCardUntilTheNextSceneHasBeenDrawn) {
    const WayOut ways[] = {
        {"pause, restart", pause, clicking("PauseScreen/PauseCard/RestartButton"), game::SceneIndex::kPlay},
        {"pause, home", pause, clicking("PauseScreen/PauseCard/HomeButton"), game::SceneIndex::kMenu},
        {"game over, play again", gameOver, clicking("GameOverScreen/GameOverCard/RestartButton"),
         game::SceneIndex::kPlay},
        {"game over, home", gameOver, clicking("GameOverScreen/GameOverCard/HomeButton"), game::SceneIndex::kMenu},
        {"the game manager's play, mid-run", [](ScreenFlowFixture&) {}, managersPlay, game::SceneIndex::kPlay},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        ScreenFlowFixture game;
        game.startARun();
        way.reach(game);
        ASSERT_FALSE(game.shown("LoadingCard"));
        const game::SceneLoadCard* card = game::SceneLoadCard::instance.get();

        way.press(game);
        EXPECT_TRUE(game.shown("LoadingCard")) << "in the frame of the press";
        int built = 0;
        while (game.engine().sceneLoading() && built < 20) {
            game.frames(1);
            ++built;
            EXPECT_TRUE(game.shown("LoadingCard")) << "while the scene is built, frame " << built;
        }
        EXPECT_EQ(game.engine().activeSceneIndex(), way.scene);
        game.frames(1);
        EXPECT_TRUE(game.shown("LoadingCard")) << "over the new scene's first frame";
        EXPECT_TRUE(game.runUntil([&] { return !game.shown("LoadingCard"); }, 3)) << "and then it goes";
        EXPECT_EQ(game::SceneLoadCard::instance.get(), card) << "one card, kept across loads";
    }
}

}  // namespace
}  // namespace game_tests
