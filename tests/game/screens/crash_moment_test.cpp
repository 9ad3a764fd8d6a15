#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/effects/camera_shake.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stored_keys.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

// The crash is seen before the continue offer covers it: for about 0.6 s the camera shakes, a
// flash fades and nothing dims the explosion; then the backdrop dims in and the card comes in,
// its PRICE and YOUR COINS filled from the first frame it is drawn.
TEST(CrashMomentTest, TheOfferWaitsForTheCrashToBeSeenAndComesInFilled) {
    ScreenFlowFixture game;
    game.settings().setInt(game::StoredKeys::kTotalCoins, 40);
    game.startARun();
    engine::SceneObject& camera = *game.world().find("Main Camera");
    const engine::Vec3 rest = camera.transform().localPosition();

    auto& pool = game.component<game::ObstacleCreationManager>("/GameManager/LevelManager");
    game.touch(*game.world().find("Player"),
               *pool.mLoaded_2nd_TrackObstacle->transform().children().front()->object().component<engine::Collider>());
    ASSERT_TRUE(game.world().find("Continue")) << "the offer is activated at the crash, as before";
    const auto& backdrop = game.component<engine::Image>("Continue");
    int framesHeld = 0;
    bool shook = false;
    while (!game.world().find("Continue/ContinueCard") && framesHeld < 100) {
        EXPECT_EQ(backdrop.color().w, 0) << "nothing dims the explosion yet";
        shook = shook || camera.transform().localPosition() != rest;
        game.frames(1);
        ++framesHeld;
    }
    EXPECT_TRUE(shook);
    EXPECT_NEAR(framesHeld * 0.02f, 0.6f, 0.05f);
    EXPECT_EQ(game.component<engine::Label>("Continue/ContinueCard/PriceBox/Price").text(), "10");
    EXPECT_EQ(game.component<engine::Label>("Continue/ContinueCard/BalanceBox/Balance").text(), "40");
    game.frames(20);
    EXPECT_GT(backdrop.color().w, 0.5f) << "the backdrop has dimmed in";
    EXPECT_EQ(camera.transform().localPosition(), rest) << "the shake ends where the camera was";
}

// Game over opened from the offer's "no" shows at once, with PLAY AGAIN focused.
TEST(CrashMomentTest, GameOverFromTheOfferShowsAtOnce) {
    ScreenFlowFixture game;
    game.startARun();
    game.crash();
    game.click("NoButton");
    EXPECT_TRUE(game.world().find("GameOverScreen/GameOverCard"));
    game.frames(1);
    ASSERT_NE(game.ui().navigation().focused(), nullptr);
    EXPECT_EQ(game.ui().navigation().focused()->object().name(), "RestartButton");
}

// Game over at the second crash waits the same way: until its card is in, neither Escape nor a
// tap on the picture leaves it; then PLAY AGAIN has the focus.
TEST(CrashMomentTest, GameOverAtASecondCrashHoldsItsControlsBackUntilTheCardIsIn) {
    ScreenFlowFixture game(/*withServices=*/true);
    game.startARun();
    game.crash();
    game.runUntil([&] { return game.services().ads().quiet(); }, 200);
    game.frames(2);
    game.click("YesButton");
    ASSERT_TRUE(game.runUntil([&] { return ScreenFlowFixture::state() == game::GameManager::eGameState::RUNNING; }));
    game.frames(10);

    auto& pool = game.component<game::ObstacleCreationManager>("/GameManager/LevelManager");
    game.touch(*game.world().find("Player"),
               *pool.mLoaded_2nd_TrackObstacle->transform().children().front()->object().component<engine::Collider>());
    ASSERT_TRUE(game.shown("GameOverScreen"));
    EXPECT_FALSE(game.shown("GameOverScreen/GameOverCard"));
    game.input().beginFrame();
    game.input().setKey("Escape", true);
    game.frames(1);
    game.input().beginFrame();
    game.input().setKey("Escape", false);
    game.click("GameOverBackdrop");
    game.frames(1);
    EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kPlay);
    EXPECT_TRUE(game.shown("GameOverScreen")) << "still up, neither home nor restarted";

    ASSERT_TRUE(game.runUntil([&] { return game.shown("GameOverScreen/GameOverCard"); }, 40));
    game.frames(1);
    ASSERT_NE(game.ui().navigation().focused(), nullptr);
    EXPECT_EQ(game.ui().navigation().focused()->object().name(), "RestartButton");
}

}  // namespace
}  // namespace game_tests
