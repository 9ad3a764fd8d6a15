/*
 * Follows the continue offer from the crash through the rewarded video to its outcomes. The helper
 * starts a run, crashes it and lets the video's load come back, so that a click on "yes" meets a
 * settled answer. From there the tests let the video end, close it early or have none to show, and
 * check the run's state, the screens, the log and the stored reward count.
 */
#include <gtest/gtest.h>

#include "game/screens/full_screen_ad_screen.h"
#include "game/services/google_ad_mob_controller.h"
#include "game/game_fixture.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

// A run with the services side and its local advertisements: the first crash offers a continue
// paid for by a rewarded video.
class ContinueOfferTest : public ::testing::Test {
protected:
    // The score object's place is noted before the crash, because the crash moves it and the
    // resumed run must put it back.
    void crashWithTheOfferReady() {
        game.startARun();
        scoreHome = game.world().find("ScoreObject")->transform().localPosition();
        game.crash();
        ASSERT_TRUE(game.shown("Continue"));
        // The rewarded video's load has come back (through the SDK's thread and the main queue).
        game.runUntil([this] { return game.services().ads().quiet(); }, 200);
        game.frames(2);
    }
    bool adShowing() const { return game::FullScreenAdScreen::instance->showing(); }

    ScreenFlowFixture game{/*withServices=*/true};
    engine::Vec3 scoreHome{0};
};

TEST_F(ContinueOfferTest, AWatchedVideoResumesTheRunAndASecondCrashGoesStraightToGameOver) {
    game.settings().setInt("TotalCoins", 0);
    crashWithTheOfferReady();
    EXPECT_EQ(game.component<engine::Label>("Price").text(), "10");
    EXPECT_EQ(game.component<engine::Label>("Balance").text(), "0") << "no coins, offered all the same";
    auto& pool = game.component<game::ObstacleCreationManager>("/GameManager/LevelManager");
    // Taken while the offer is still up, so the set can be followed to its parking place after the
    // run resumes.
    const engine::Ref<engine::SceneObject> hitSet = pool.hittedObstacleRoot();
    engine::SceneObject& score = *game.world().find("ScoreObject");

    game.click("YesButton");
    EXPECT_TRUE(adShowing());
    EXPECT_TRUE(game.shown("AdView"));
    EXPECT_EQ(game.state(), State::GAMEOVER) << "the run waits for the video";
    // Frames pass until the video has played out and its closing sets the run going.
    ASSERT_TRUE(game.runUntil([&] { return game.state() == State::RUNNING; }));
    EXPECT_FALSE(adShowing());
    EXPECT_FALSE(game.shown("Continue"));
    EXPECT_TRUE(game.logged("Rewarded ad closed."));
    EXPECT_TRUE(game.logged("Rewarded ad granted a reward: 1"));
    EXPECT_EQ(game.settings().getInt("RewardedWatched"), 1);
    EXPECT_EQ(hitSet->transform().position(), engine::Vec3(0, 0, -1000)) << "the hit set is parked";
    // Compared with a tolerance, since the object has been moved and returned in floating point.
    EXPECT_TRUE(engine::Math::approximately(score.transform().localPosition(), scoreHome)) << "the score object is back";
    // The price shown is 10, so a charge would have left -10.
    EXPECT_EQ(game.settings().getInt("TotalCoins"), 0) << "continuing costs nothing";
    EXPECT_TRUE(game.shown("PauseButton")) << "the resumed run can be paused by touch again";

    game.frames(10);
    // The one offer of this run has been used, so this crash skips it.
    game.crash();
    EXPECT_TRUE(game.shown("GameOverScreen"));
    EXPECT_FALSE(game.shown("Continue"));
}

// Closing the video before its end still continues the run; the reward is not granted.
TEST_F(ContinueOfferTest, AVideoClosedEarlyStillContinues) {
    crashWithTheOfferReady();
    game.click("YesButton");
    // Twenty frames are 0.4 s, short enough for the video to be still playing when it is closed.
    game.frames(20);
    game.click("AdCloseButton");
    ASSERT_TRUE(game.runUntil([&] { return game.state() == State::RUNNING; }));
    EXPECT_FALSE(game.logged("Rewarded ad granted a reward: 1"));
    EXPECT_EQ(game.settings().getInt("RewardedWatched"), 0);
}

TEST_F(ContinueOfferTest, WithNoVideoYesShowsThePopUpAndNoLeadsOn) {
    // Must come before the helper, which waits for the load: set later, a video could already be
    // waiting.
    game.services().ads().settings().fillRate = 0;
    crashWithTheOfferReady();
    game.click("YesButton");
    EXPECT_TRUE(game.shown("NoAdPopUp"));
    EXPECT_TRUE(game.shown("Continue"));
    EXPECT_FALSE(adShowing());
    // OK closes only the pop-up; the offer beneath stays, so "no" can still be clicked.
    game.click("NoAdOkButton");
    EXPECT_FALSE(game.shown("NoAdPopUp"));
    game.click("NoButton");
    EXPECT_TRUE(game.shown("GameOverScreen"));
    EXPECT_FALSE(game.shown("Continue"));
}

}  // namespace
}  // namespace game_tests
