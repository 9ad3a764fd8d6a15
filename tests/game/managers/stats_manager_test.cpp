#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/render/text_mesh.h"
#include "game/game_fixture.h"
#include "game/managers/continue_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/stats_manager.h"
#include "game/scene_index.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

// The play scene with frames of 0.25 s, which single precision sums exactly, so a run lasts
// exactly the time its frames add up to.
class RunTimer : public ::testing::Test {
protected:
    void startRun(int mode) {
        game.settings().setInt("GameMode", mode);
        game.loadPlaySceneRunning();
    }
    void crashAfter(float seconds) {
        game.frames(static_cast<int>(seconds / 0.25f));
        game.touch(*game.world().find("Player"), game.taggedCollider("Obstacle"));
    }
    game::StatsManager& stats() { return game.component<game::StatsManager>("/GameManager/StatsManager"); }
    std::string text(const char* name) { return game.component<engine::TextMesh>(name).text(); }

    GameFixture game{0.25f};
};

TEST_F(RunTimer, CoinsAreFullFiveSecondsAndTheLongEasyRunEarnsTheBonus) {
    const struct {
        int mode;
        float seconds;
        int coinsShown;
        int balance;
    } cases[] = {
        {1, 4.75f, 0, 0},  {1, 5.0f, 1, 1},   {1, 14.75f, 2, 2}, {1, 29.75f, 5, 5},
        {1, 30.0f, 6, 16}, {2, 30.0f, 6, 6},  {3, 45.0f, 9, 9},  {0, 30.0f, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.seconds << " s");
        game.settings().setInt("TotalCoins", 100);
        startRun(c.mode);
        crashAfter(c.seconds);
        EXPECT_EQ(game.settings().getInt("TotalCoins"), 100 + c.balance);
        EXPECT_EQ(game::ContinueManager::instance->_TotalCoin, 100 + c.balance);
        EXPECT_EQ(text("CoinsText"), std::to_string(c.coinsShown) + (c.coinsShown == 1 ? "  Coin" : "  Coins"));
        EXPECT_TRUE(game.component<engine::TextMesh>("CoinsText").enabled());
        EXPECT_TRUE(game.component<engine::TextMesh>("CoinsLabel").enabled());
        EXPECT_TRUE(game.logged(std::to_string(static_cast<int>(c.seconds * 1000))));
    }
}

// The last time follows every booked crash; the best only a strictly longer run than the best
// read at the start. A mode outside 1-3 books neither.
TEST_F(RunTimer, RecordsAndTheirTexts) {
    const struct {
        int mode;
        float storedBest;
        float seconds;
        float bestAfter;
        const char* bestText;
    } cases[] = {
        {1, 4.0f, 5.0f, 5.0f, "5.00Sec"},
        {2, 5.0f, 5.0f, 5.0f, "5.00  Sec"},
        {3, 7.5f, 5.0f, 7.5f, "7.50  Sec"},
    };
    const char* best[] = {"Un_Easy_Best", "Un_Medium_Best", "Un_Hard_Best"};
    const char* last[] = {"Un_Easy_Last", "Un_Medium_Last", "Un_Hard_Last"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        game.settings().setFloat(best[c.mode - 1], c.storedBest);
        startRun(c.mode);
        game.frames(1);
        EXPECT_EQ(text("BestTimeText"), game::StatsManager::formatSeconds(c.storedBest) + "  Sec");
        crashAfter(c.seconds - 0.25f);
        EXPECT_EQ(game.settings().getFloat(last[c.mode - 1]), c.seconds);
        EXPECT_EQ(game.settings().getFloat(best[c.mode - 1]), c.bestAfter);
        EXPECT_EQ(text("BestTimeText"), c.bestText);
        EXPECT_EQ(text("TimerText"), game::StatsManager::formatSeconds(c.seconds) + "  Sec");
        game.frames(4);  // the timer stands after the crash
        EXPECT_EQ(text("TimerText"), game::StatsManager::formatSeconds(c.seconds) + "  Sec");
    }
    game.settings().setFloat("Un_Easy_Last", 1);
    startRun(0);
    game.frames(1);
    EXPECT_EQ(text("BestTimeText"), "0.00  Sec");
    crashAfter(10);
    EXPECT_EQ(game.settings().getFloat("Un_Easy_Last"), 1);
}

// A continued run books twice: the total time as the last time, the coins of each stretch.
TEST_F(RunTimer, AContinuedRunBooksEachStretchAndTheWholeTime) {
    startRun(1);
    crashAfter(10);
    EXPECT_EQ(game.settings().getInt("TotalCoins"), 2);
    game::GameManager::instance->_gameState = State::RUNNING;  // what the rewarded continue does
    crashAfter(7);
    EXPECT_EQ(game.settings().getInt("TotalCoins"), 3);
    EXPECT_EQ(game.settings().getFloat("Un_Easy_Last"), 17);
    EXPECT_EQ(stats().runTime(), 17);
    EXPECT_EQ(stats().timeSinceLastCrash(), 0);
}

TEST_F(RunTimer, TheRatingCounterCyclesFromOneToFiveAndBackToZero) {
    std::vector<int> seen;
    for (int crash = 0; crash < 7; ++crash) {
        startRun(1);
        crashAfter(1);
        seen.push_back(game.settings().getInt("RattingPopUp"));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
}

// A counter kept for years stops at the largest stored value instead of overflowing; the rating
// counter's wrap past five still applies to it.
TEST_F(RunTimer, StoredCountersStopAtTheLargestValue) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    for (const int coinsBefore : {kLargest, kLargest - 3}) {
        game.settings().setInt("TotalCoins", coinsBefore);
        game.settings().setInt("RattingPopUp", kLargest);
        startRun(1);
        crashAfter(30);  // 6 coins and the long-run bonus of 10
        EXPECT_EQ(game.settings().getInt("TotalCoins"), kLargest);
        EXPECT_EQ(game::ContinueManager::instance->_TotalCoin, kLargest);
        EXPECT_EQ(game.settings().getInt("RattingPopUp"), 0);
    }
}

// A stored mode outside 1-3 still books coins and no record, and the run says once which stored
// value was out of range, though the obstacle manager and the run timer both read it.
TEST_F(RunTimer, AStoredModeOutOfRangeIsUsedAsReadAndSaidOnce) {
    startRun(99);
    game.settings().setFloat("Un_Easy_Last", 1);
    crashAfter(10);
    stats().Init();
    EXPECT_EQ(game.settings().getFloat("Un_Easy_Last"), 1);
    EXPECT_EQ(game.settings().getInt("TotalCoins"), 2);
    EXPECT_EQ(std::ranges::count(game.log(), std::string("[engine] stored settings: \"GameMode\" is 99, outside 1 to 3")),
              1);
}

TEST_F(RunTimer, InitRestartsTheTimeHidesTheCoinsAndRereadsTheBest) {
    startRun(1);
    crashAfter(6);
    stats().Init();
    EXPECT_EQ(stats().runTime(), 0);
    EXPECT_EQ(text("BestTimeText"), "6.00  Sec");
    EXPECT_FALSE(game.component<engine::TextMesh>("CoinsText").enabled());
    EXPECT_FALSE(game.component<engine::TextMesh>("CoinsLabel").enabled());
}

}  // namespace
}  // namespace game_tests
