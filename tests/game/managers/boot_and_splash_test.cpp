#include <gtest/gtest.h>

#include "game/effects/loading.h"
#include "game/scene_index.h"
#include "engine/ui/button.h"
#include "game/screens/screen_manager.h"
#include "game/game_fixture.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

TEST(BootAndSplash, BootLogsStartLoadsTheMenuAndFixesTheFrameRate) {
    GameFixture game(0.5f);
    game.engine().time().setTargetFrameRate(-1);
    game.engine().loadSceneNow(game::SceneIndex::kBoot);
    game.frames(1);
    EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kMenu);
    EXPECT_EQ(game.engine().time().targetFrameRate(), 60);
    EXPECT_EQ(game.log().front(), "start");
}

// With frames of 0.5 s the splash starts at game time 0.5, so its elapsed time hits the
// thresholds exactly: equal does not hand over, the next frame past it does.
TEST(BootAndSplash, FirstShowingHandsOverOnlyOnceMoreThanTwoSecondsHavePassed) {
    GameFixture game(0.5f);
    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    game.frames(5);  // elapsed 2.0
    ASSERT_NE(game.world().find("Splash"), nullptr);
    EXPECT_EQ(game.component<game::ScreenManager>("ScreenManager").nextScreenToLoad(), "");
    game.frames(1);  // elapsed 2.5
    EXPECT_EQ(game.world().find("Splash"), nullptr);
    EXPECT_EQ(game.component<game::ScreenManager>("ScreenManager").nextScreenToLoad(), "MainMenu");
    EXPECT_TRUE(game.logged("Loading 00000 0"));
    EXPECT_EQ(game::Loading::loading(game.world()), 1);
}

TEST(BootAndSplash, LaterShowingsHandOverAfterHalfASecondWhateverTheInterval) {
    GameFixture game(0.25f);
    game::Loading::loading(game.world()) = 1;
    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    game.component<game::Loading>("Splash")._TimeInterval = 100;
    game.frames(3);  // elapsed 0.5
    ASSERT_NE(game.world().find("Splash"), nullptr);
    game.frames(1);
    EXPECT_EQ(game.world().find("Splash"), nullptr);
    EXPECT_TRUE(game.logged("Loading 1"));
    EXPECT_FALSE(game.logged("Loading 00000 0"));
}

TEST(BootAndSplash, PlayButtonLoadsThePlaySceneAfterTheFrame) {
    GameFixture game;
    game.settings().setInt("ZQ_Un_Sound", 1);
    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    game.frames(1);
    game.component<engine::Button>("MainMenu/PlayButton").click();
    EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kMenu);
    EXPECT_EQ(game.logIndex("Play") + 1, game.logIndex("_ButtonClickSound"));
    game.frames(1);
    EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kPlay);
}

// In the program a click is taken at the start of a frame: the loading card is drawn and shown in
// that frame, and the play scene is built only at the end of the next, behind the card.
TEST(BootAndSplash, ThePlaySceneIsBuiltBehindTheLoadingCard) {
    ScreenFlowFixture game;
    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    game.frames(2);
    EXPECT_FALSE(game.shown("LoadingCard"));
    game.click("PlayButton");
    EXPECT_TRUE(game.shown("LoadingCard"));
    EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kMenu);
    game.frames(1);
    EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kPlay);
}

}  // namespace
}  // namespace game_tests
