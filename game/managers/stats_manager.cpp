/*
 * Times the run and turns each crash into coins, records and possibly a bonus. While the state is
 * RUNNING, update() advances two clocks: `mTime`, which only Init() clears, and `mfTime`, which is
 * cleared at each booked crash so that time already paid for is not paid again. OnGameOver() books
 * everything and copies the balance to ContinueManager, so the instances of GameManager and
 * ContinueManager must exist before updates and crashes reach this component.
 */
#include "game/managers/stats_manager.h"

#include <fmt/format.h>

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/managers/continue_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/stored_counter.h"
#include "game/managers/stored_keys.h"
#include "game/screens/screen_manager.h"

namespace game {

namespace {
constexpr float kBonusRunTime = 30.0f;
constexpr int kBonusCoins = 10;
constexpr int kSecondsPerCoin = 5;
constexpr int kRatingCounterWrap = 5;
}  // namespace

std::string StatsManager::formatSeconds(float seconds) { return fmt::format("{:.2f}", seconds); }

// Only exactly 1 takes the singular; 0 reads "0  Coins".
std::string StatsManager::formatCoins(int coins) { return fmt::format("{}  {}", coins, coins == 1 ? "Coin" : "Coins"); }

void StatsManager::start() {
    engine::Settings& settings = *settings_;
    settings.noteRange(StoredKeys::kGameMode, StoredKeys::kLowestMode, StoredKeys::kHighestMode);
    mGameMode = settings.getInt(StoredKeys::kGameMode);
    readBestTime();
    _TotalCoins = settings.getInt(StoredKeys::kTotalCoins, 0);
    _bestTimeText->setText(formatSeconds(mBestTime) + "  Sec");
}

// Needs `mGameMode` to be read first, as it picks the key.
void StatsManager::readBestTime() {
    // Modes count from 1 and the keys from 0, so mode 2 uses index 1. The check keeps a mode of 0
    // from indexing at -1; `mBestTime` then stays as it was.
    if (StoredKeys::isMode(mGameMode))
        mBestTime = settings_->getFloat(StoredKeys::kBestKeys[mGameMode - 1]);
}

void StatsManager::update() {
    if (GameManager::instance->_gameState == GameManager::eGameState::RUNNING) {
        const float deltaTime = engine().time().deltaTime();
        mTime += deltaTime;
        mfTime += deltaTime;
    }
    // Refreshed in every state, so the last time stays on show while the clocks stand still.
    _timerText->setText(formatSeconds(mTime) + "  Sec");
}

void StatsManager::OnGameOver() {
    engine::Settings& settings = *settings_;
    ContinueManager& continues = *ContinueManager::instance;

    ScoringTextEnableDisable(true);
    // Cut to whole seconds, then divided without remainder: 14.9 s becomes 14, which gives 2
    // coins. The seconds left over are dropped when `mfTime` is cleared below.
    CoinsAtThatTime = static_cast<int>(mfTime) / kSecondsPerCoin;
    // Adds to the stored balance and not to `_TotalCoins`, so a change stored since start() is
    // kept.
    _TotalCoins = StoredCounter::add(settings.getInt(StoredKeys::kTotalCoins, 0), CoinsAtThatTime);
    continues._TotalCoin = _TotalCoins;
    _TotalCoinsText->setText(formatCoins(CoinsAtThatTime));
    settings.setInt(StoredKeys::kTotalCoins, _TotalCoins);

    bookRecords();
    grantLongRunBonus();

    // The switcher only records the name; the game state manager, called right after, decides
    // which screen is shown.
    mfTime = 0;
    // Comes after the bonus, which `_TotalCoin` already includes: from a balance of 0, a 30 s run
    // on easy earns 6 coins and 10 more, so 16 is compared with the price.
    _screenManager->LoadScreen(continues._TotalCoin < continues._RestartCoin ? "GameOverScreen" : "Continue");

    advanceRatingCounter();
    engine().log().write(fmt::format("{}", mTime * 1000.0f));
}

void StatsManager::bookRecords() {
    if (!StoredKeys::isMode(mGameMode)) return;
    engine::Settings& settings = *settings_;
    // The last time is overwritten at each crash, record or not.
    settings.setFloat(StoredKeys::kLastKeys[mGameMode - 1], mTime);
    // Compared with the best known at the run's start, so a continued run may write it twice.
    if (mBestTime < mTime) {
        settings.setFloat(StoredKeys::kBestKeys[mGameMode - 1], mTime);
        _bestTimeText->setText(formatSeconds(mTime) + "Sec");
    }
}

// Nothing writes "StartMission", so the bonus is granted at every booked crash past 30 s on easy.
void StatsManager::grantLongRunBonus() {
    engine::Settings& settings = *settings_;
    // Exactly 30 s is enough; 29.9 s is not.
    if (mTime < kBonusRunTime || settings.getInt(StoredKeys::kStartMission) != 0 || mGameMode != 1) return;
    // Builds on the balance OnGameOver() has just stored, so it has to run after that and store
    // the sum again.
    _TotalCoins = StoredCounter::add(_TotalCoins, kBonusCoins);
    ContinueManager::instance->_TotalCoin = _TotalCoins;
    _TotalCoinsText->setText(formatCoins(CoinsAtThatTime));
    settings.setInt(StoredKeys::kTotalCoins, _TotalCoins);
}

void StatsManager::advanceRatingCounter() {
    engine::Settings& settings = *settings_;
    settings.setInt(StoredKeys::kRatingCounter, StoredCounter::add(settings.getInt(StoredKeys::kRatingCounter), 1));
    // Keeps the stored count within 0 to 5: the step from 5 to 6 goes back to 0.
    if (settings.getInt(StoredKeys::kRatingCounter) > kRatingCounterWrap) settings.setInt(StoredKeys::kRatingCounter, 0);
}

// Prepares for another run without a scene load: hides the coin texts that OnGameOver() shows and
// clears the run time. The mode is read again before the best time, which depends on it.
void StatsManager::Init() {
    ScoringTextEnableDisable(false);
    mGameMode = settings_->getInt(StoredKeys::kGameMode);
    mTime = 0;
    _bestTimeText->setText(formatSeconds(mTime));
    readBestTime();
    _bestTimeText->setText(formatSeconds(mBestTime) + "  Sec");
}

void StatsManager::ScoringTextEnableDisable(bool pbTextObject) {
    _TotalCoinLabel->setEnabled(pbTextObject);
    _TotalCoinsText->setEnabled(pbTextObject);
}

void StatsManager::describe(engine::Inspector& inspector) const {
    inspector.field("run time", mTime);
    inspector.field("best time", mBestTime);
    inspector.field("time since last crash", mfTime);
    inspector.field("game mode", mGameMode);
    inspector.field("total coins", _TotalCoins);
    inspector.field("coins at the last crash", CoinsAtThatTime);
    engine::describeReference(inspector, "timer text", _timerText);
    engine::describeReference(inspector, "best time text", _bestTimeText);
    engine::describeReference(inspector, "total coins text", _TotalCoinsText);
    engine::describeReference(inspector, "total coin label", _TotalCoinLabel);
    engine::describeReference(inspector, "screen manager", _screenManager);
}

}  // namespace game
