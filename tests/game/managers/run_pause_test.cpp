#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/game_fixture.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

// A player who leaves the game (another window, minimising, the phone's home key) finds it paused
// on return, whatever moment of the run it was.
class RunPauseTest : public ::testing::Test {
protected:
    // From the menu's play button into the play scene, with its countdown under way.
    void startTheCountDown() {
        game.engine().loadSceneNow(game::SceneIndex::kBoot);
        game.frames(2);
        game.click("PlayButton");
        game.waitForTheLoad();
        ASSERT_EQ(game.state(), State::NOT_STARTED);
    }
    int framesUntilTheRun() {
        int frames = 0;
        for (; frames < 1000 && game.state() != State::RUNNING; ++frames) game.frames(1);
        return frames;
    }
    void leaveAndComeBack() {
        game.engine().setApplicationPaused(true);
        game.frames(1);
        game.engine().setApplicationPaused(false);
        game.frames(1);
    }
    std::string countDownText() { return game.component<engine::Label>("CountDownText").text(); }

    ScreenFlowFixture game;
};

TEST_F(RunPauseTest, TheCountDownStandsStillWhilePausedAndGoesOnAfterResume) {
    startTheCountDown();
    const int unpaused = framesUntilTheRun();

    startTheCountDown();
    game.frames(40);  // past the first step
    const std::string step = countDownText();
    game.engine().setApplicationPaused(true);
    game.frames(1);
    EXPECT_EQ(game.state(), State::PAUSED);
    EXPECT_TRUE(game.shown("PauseScreen"));
    game.frames(300);
    game.engine().setApplicationPaused(false);
    game.frames(2);
    EXPECT_EQ(game.state(), State::PAUSED) << "the player comes back to the pause screen";
    EXPECT_EQ(countDownText(), step);

    game.click("ResumeButton");
    EXPECT_EQ(game.state(), State::NOT_STARTED) << "resuming goes on with the countdown";
    EXPECT_FALSE(game.shown("PauseScreen"));
    const int afterResume = framesUntilTheRun();
    // The frames of the pause (and the frame it began in) do not count.
    EXPECT_NEAR(2 + 40 + 1 + 2 + 1 + afterResume, unpaused + 2 + 1 + 2, 2);
    EXPECT_TRUE(game.shown("PauseButton"));
}

TEST_F(RunPauseTest, ARunUnderWayPausesAndACrashedOneWaitsAsItIs) {
    game.startARun();
    ASSERT_EQ(game.state(), State::RUNNING);
    leaveAndComeBack();
    EXPECT_EQ(game.state(), State::PAUSED);
    EXPECT_TRUE(game.shown("PauseScreen"));
    game.click("ResumeButton");
    EXPECT_EQ(game.state(), State::RUNNING);

    game.frames(5);
    game.crash();
    leaveAndComeBack();
    EXPECT_EQ(game.state(), State::GAMEOVER);
    EXPECT_TRUE(game.shown("Continue"));
    EXPECT_FALSE(game.shown("PauseScreen"));
}

// The menu's manager keeps the background track flying; it has no run and no pause screen.
TEST_F(RunPauseTest, TheMenuHasNothingToPause) {
    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    game.frames(2);
    leaveAndComeBack();
    EXPECT_EQ(game.state(), State::RUNNING);
    for (const std::string& line : game.log()) EXPECT_FALSE(line.starts_with("[engine]")) << line;
}

TEST_F(RunPauseTest, InARunTheSteeringKeysSteerAndDoNotMoveTheFocus) {
    game.startARun();
    for (const char* key : {"Right", "Left"}) game.tapKey(key);
    EXPECT_EQ(game.ui().navigation().focused(), nullptr);

    game.click("PauseButton");
    ASSERT_EQ(game.state(), State::PAUSED);
    game.tapKey("Right");
    EXPECT_NE(game.ui().navigation().focused(), nullptr) << "on the pause screen the keys navigate again";
}

}  // namespace
}  // namespace game_tests
