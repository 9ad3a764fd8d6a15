#include <gtest/gtest.h>

#include <functional>

#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

// A screen that became active after the starts of a frame (a crash in the contact phase, a scene
// just built) and is clicked in the very next frame: its start must have run before the click.
struct FirstFrameClick {
    const char* screen;
    std::function<void(ScreenFlowFixture&)> show;
    const char* button;
};

bool faultLogged(const ScreenFlowFixture& game) {
    for (const std::string& line : game.log())
        if (line.find("missing reference") != std::string::npos || line.find("exception in") != std::string::npos)
            return true;
    return false;
}

void openTheMenu(ScreenFlowFixture& game) { game.engine().loadSceneNow(game::SceneIndex::kMenu); }

void crashOnce(ScreenFlowFixture& game) {
    game.startARun();
    game.crash();
}

// The second crash of a load skips the continue offer: the video is watched, the run goes on,
// and the next crash shows the game-over screen at once.
void crashTwice(ScreenFlowFixture& game) {
    crashOnce(game);
    game.runUntil([&] { return game.services().ads().quiet(); }, 200);
    game.frames(2);
    game.click("YesButton");
    game.runUntil([&] { return game.state() == game::GameManager::eGameState::RUNNING; });
    game.frames(10);
    game.crash();
}

void pauseWithTheBackKey(ScreenFlowFixture& game) {
    game.startARun();
    game.input().beginFrame();
    game.input().setKey("Escape", true);
    game.frames(1);
    game.input().beginFrame();
    game.input().setKey("Escape", false);
}

void settingsFromGameOver(ScreenFlowFixture& game) {
    crashTwice(game);
    game.click("GameOverScreen/GameOverCard/SettingsButton");
}

void noVideoPopUp(ScreenFlowFixture& game) {
    game.services().ads().settings().fillRate = 0;
    crashOnce(game);
    game.runUntil([&] { return game.services().ads().quiet(); }, 200);
    game.click("YesButton");
}

TEST(FirstFrameClickTest, EveryScreensButtonsAnswerTheFirstFrameAfterTheScreenAppears) {
    const FirstFrameClick cases[] = {
        {"menu", openTheMenu, "PlayButton"},
        {"menu", openTheMenu, "NextButton"},
        {"menu", openTheMenu, "SettingsButton"},
        {"menu", openTheMenu, "ShareButton"},
        {"continue offer", crashOnce, "Continue/ContinueCard/YesButton"},
        {"continue offer", crashOnce, "Continue/ContinueCard/NoButton"},
        {"pause", pauseWithTheBackKey, "PauseScreen/PauseCard/ResumeButton"},
        {"pause", pauseWithTheBackKey, "PauseScreen/PauseCard/RestartButton"},
        {"pause", pauseWithTheBackKey, "PauseScreen/PauseCard/HomeButton"},
        {"game over", crashTwice, "GameOverScreen/GameOverCard/RestartButton"},
        {"game over", crashTwice, "GameOverScreen/GameOverCard/HomeButton"},
        {"game over", crashTwice, "GameOverScreen/GameOverCard/SettingsButton"},
        {"settings", settingsFromGameOver, "MusicButton"},
        {"settings", settingsFromGameOver, "BBackButton"},
        {"no video", noVideoPopUp, "NoAdOkButton"},
    };
    for (const FirstFrameClick& each : cases) {
        SCOPED_TRACE(std::string(each.screen) + ", " + each.button);
        ScreenFlowFixture game{/*withServices=*/true};
        each.show(game);
        ASSERT_FALSE(faultLogged(game)) << "the way to the screen is sound";
        ASSERT_TRUE(game.world().find(each.button)) << "the button is on screen";
        game.click(each.button);
        game.frames(2);
        EXPECT_FALSE(faultLogged(game));
    }
}

}  // namespace
}  // namespace game_tests
