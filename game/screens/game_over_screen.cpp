#include "game/screens/game_over_screen.h"

#include <algorithm>

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/controls/collision_manager.h"
#include "game/effects/scene_load_card.h"
#include "game/managers/continue_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stats_manager.h"
#include "game/managers/stored_counter.h"
#include "game/managers/stored_keys.h"
#include "game/scene_index.h"
#include "game/services/integration.h"

namespace game {

void GameOverScreen::onEnable() { showResult(); }

// Filled as the screen is shown, so the card's first drawn frame already reads right. The best is
// the stored one, which the crash has just raised when the run beat it.
void GameOverScreen::showResult() {
    const StatsManager* stats = _StatsManager.get();
    if (!stats) return;
    const engine::Settings& settings = *settings_;
    const int mode = settings.getInt(StoredKeys::kGameMode);
    const float best = StoredKeys::isMode(mode) ? settings.getFloat(StoredKeys::kBestKeys[mode - 1]) : 0;
    if (_RunTimeText) _RunTimeText->setText(StatsManager::formatSeconds(stats->runTime()));
    if (_BestTimeText) _BestTimeText->setText(StatsManager::formatSeconds(std::max(best, stats->runTime())));
    if (_NewBestMark) _NewBestMark->setActive(stats->beatBestTime());
    if (_TotalCoins) _TotalCoins->setText(std::to_string(settings.getInt(StoredKeys::kTotalCoins)));
}

// Runs once per scene load, at the first showing; coming back from another screen does not count
// a second session.
void GameOverScreen::start() {
    buttonSound_.play(_buttonPressClip, 1.0f);
    engine::Settings& settings = *settings_;
    _TotalCoins->setText(std::to_string(settings.getInt(StoredKeys::kTotalCoins)));
    const int session = StoredCounter::add(settings.getInt(StoredKeys::kSession, 0), 1);
    settings.setInt(StoredKeys::kSession, session);
    // Without the services (a run with none started) there is nobody to tell.
    if (Integration* driver = Integration::instance.get()) driver->OnSessionReached(session);
}

// The load takes effect at the end of the frame; the resets below act on the scene being replaced.
void GameOverScreen::Restart() {
    SceneLoadCard::loadBehindCard(engine(), SceneIndex::kPlay);
    _obstacleCreationManager->OnRestartShiftObstacle();
    _CollisionManager->ResetCubePosition();
    _StatsManager->Init();
    ContinueManager::instance->_CoinMultiplyer = 1;
    ContinueManager::instance->_RestartCoin = 10;
}

// Coming back from the settings reactivates this screen without running its start again.
void GameOverScreen::Settings() {
    object().setActive(false);
    settingPage->setActive(true);
}

void GameOverScreen::Home() {
    SceneLoadCard::loadBehindCard(engine(), SceneIndex::kMenu);
    buttonSound_.play(_buttonPressClip, 0.5f);
}

void GameOverScreen::describe(engine::Inspector& inspector) const {
    engine::describeReference(inspector, "total coins", _TotalCoins);
    engine::describeReference(inspector, "run time text", _RunTimeText);
    engine::describeReference(inspector, "best time text", _BestTimeText);
    engine::describeReference(inspector, "new best mark", _NewBestMark);
    engine::describeReference(inspector, "setting page", settingPage);
}

}  // namespace game
