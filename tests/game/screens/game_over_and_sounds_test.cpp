#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "game/managers/stats_manager.h"
#include "game/managers/stored_keys.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

using game::StoredKeys;

class GameOverAndSoundsTest : public ::testing::Test {
protected:
    // A second of running, a crash, and no to the continue offer.
    void reachGameOver() {
        game.startARun();
        game.frames(50);
        game.crash();
        game.click("NoButton");
        ASSERT_TRUE(active("GameOverScreen"));
    }
    bool active(std::string_view path) { return game.world().findIncludingInactive(path)->activeInHierarchy(); }
    std::string text(std::string_view path) { return game.component<engine::Label>(path).text(); }

    ScreenFlowFixture game;
};

// The game-over card is a way straight back in: PLAY AGAIN holds the focus from the start, so
// Enter restarts, and so does a tap on the dimmed picture around the card; Escape goes home.
TEST_F(GameOverAndSoundsTest, EnterOrATapOnTheBackdropRestartsAndEscapeGoesHome) {
    for (const char* how : {"Return", "backdrop"}) {
        SCOPED_TRACE(how);
        reachGameOver();
        ASSERT_NE(game.ui().navigation().focused(), nullptr);
        EXPECT_EQ(game.ui().navigation().focused()->object().name(), "RestartButton");
        const int session = game.settings().getInt(StoredKeys::kSession);
        if (std::string(how) == "Return")
            game.tapKey("Return");
        else
            game.click("GameOverBackdrop");
        game.frames(2);
        EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kPlay);
        EXPECT_FALSE(game.shown("GameOverScreen")) << "a fresh run";
        EXPECT_EQ(game.settings().getInt(StoredKeys::kSession), session);
    }
    reachGameOver();
    game.tapKey("Escape");
    EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kMenu);
}

// A tap on the card itself, between its controls, is not a tap on the backdrop.
TEST_F(GameOverAndSoundsTest, ATapOnTheCardLeavesTheScreenUp) {
    reachGameOver();
    game.click("GameOverScreen/GameOverCard/GameOverCardFace");
    game.frames(2);
    EXPECT_TRUE(active("GameOverScreen"));
}

// The card reads the run: its time large, the best beside it, NEW BEST only when the run beat the
// best it started against.
TEST_F(GameOverAndSoundsTest, TheCardShowsTheRunsTimeTheBestAndANewBestMark) {
    struct Case {
        float storedBest;
        bool newBest;
    };
    for (const Case c : {Case{0.0f, true}, Case{500.0f, false}}) {
        SCOPED_TRACE(c.storedBest);
        game.settings().setInt(StoredKeys::kGameMode, 1);
        game.settings().setFloat(StoredKeys::kBestKeys[0], c.storedBest);
        reachGameOver();
        const float run = game.component<game::StatsManager>("/GameManager/StatsManager").runTime();
        EXPECT_GT(run, 0);
        EXPECT_EQ(text("RunTime"), game::StatsManager::formatSeconds(run));
        EXPECT_EQ(text("GameOverScreen/GameOverCard/BestBox/Best"),
                  game::StatsManager::formatSeconds(c.newBest ? run : c.storedBest));
        EXPECT_EQ(active("NewBest"), c.newBest);
        EXPECT_EQ(text("GameOverScreen/GameOverCard/CoinsBox/Coins"),
                  std::to_string(game.settings().getInt(StoredKeys::kTotalCoins)));
    }
}

TEST(CoinsTextTest, OneCoinIsSingular) {
    EXPECT_EQ(game::StatsManager::formatCoins(0), "0  Coins");
    EXPECT_EQ(game::StatsManager::formatCoins(1), "1  Coin");
    EXPECT_EQ(game::StatsManager::formatCoins(2), "2  Coins");
}

// Every press sound follows the sound switch, also those the screens play on their own: the
// game-over screen's opening sound and the pause screen's RESTART.
TEST_F(GameOverAndSoundsTest, ScreenPressSoundsFollowTheSoundSwitch) {
    game.settings().setInt(StoredKeys::kFirstTimeSettingsLoad, 1);  // the player's own switches
    game.settings().setInt(StoredKeys::kMusic, 0);
    const auto shots = [&] { return game.audio().pointShotCount(); };
    for (const int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        game.settings().setInt(StoredKeys::kSound, sound);
        const auto beforeGameOver = shots();
        reachGameOver();
        game.frames(1);  // the screen's start
        EXPECT_EQ(shots() - beforeGameOver, static_cast<unsigned>(sound)) << "the game-over screen's opening";
        game.click("GameOverScreen/GameOverCard/RestartButton");
        game.frames(1);
        game.waitForTheRun();
        const auto beforeRestart = shots();
        game.click("PauseButton");
        game.click("PauseScreen/PauseCard/RestartButton");
        game.frames(1);
        EXPECT_EQ(shots() - beforeRestart, static_cast<unsigned>(sound)) << "the pause screen's RESTART";
    }
}

// The countdown's hint names the steering chosen in the settings.
TEST_F(GameOverAndSoundsTest, TheCountdownHintNamesTheChosenSteering) {
    for (const auto& [steering, hint] : {std::pair{"Touch", "HOLD LEFT OR RIGHT TO ROLL"}, std::pair{"Tilt", "TILT TO ROLL"}}) {
        SCOPED_TRACE(steering);
        game.settings().setString(StoredKeys::kControls, steering);
        game.engine().loadSceneNow(game::SceneIndex::kPlay);
        game.frames(1);
        EXPECT_EQ(text("CountDownHint"), hint);
    }
}

}  // namespace
}  // namespace game_tests
