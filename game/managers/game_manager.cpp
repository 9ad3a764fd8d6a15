#include "game/managers/game_manager.h"

#include <string>

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/controls/controls.h"
#include "game/effects/scene_load_card.h"
#include "game/managers/continue_manager.h"
#include "game/managers/game_handler.h"
#include "game/managers/stored_keys.h"
#include "game/scene_index.h"
#include "game/screens/screen_manager.h"

namespace game {

engine::Instance<GameManager> GameManager::instance;

void GameManager::start() {
    instance = this;
    engine::Settings& settings = *settings_;
    // On a fresh device the music switch is not written yet; leave the source as its handler set it.
    if (settings.getInt(StoredKeys::kFirstTimeLoad) != 0) reapplyStoredMusicSwitch();
    settings.setInt(StoredKeys::kFirstTimeLoad, 1);
    _gameState = eGameState::RUNNING;
}

void GameManager::reapplyStoredMusicSwitch() const {
    const int music = settings_->getInt(StoredKeys::kMusic);
    if (music == 0) GameHandler::instance->MusicOff();
    if (music == 1) GameHandler::instance->MusicON();
}

void GameManager::PlayButtonClick() {
    engine().log().write("Play");
    SceneLoadCard::loadBehindCard(engine(), SceneIndex::kPlay);
    GameHandler::instance->ButtonClickSound();
}

void GameManager::OnCountDownStart() { _gameState = eGameState::NOT_STARTED; }

void GameManager::OnGameStart() { _gameState = eGameState::RUNNING; }

void GameManager::Pause() {
    pauseScreen->setActive(true);
    OnGamePause();
    GameHandler::instance->ButtonClickSound();
    _screenManager->LoadScreen("PauseScreen");
}

void GameManager::OnGamePause() {
    _gameState = eGameState::PAUSED;
    _controls->OnGamaPause();
}

void GameManager::OnGameResume() {
    _gameState = mbCountDownPaused ? eGameState::NOT_STARTED : eGameState::RUNNING;
    mbCountDownPaused = false;
    _controls->OnGameResume();
}

// Only the play scene has a run to pause (the menu's manager has no pause screen). A crashed run
// waits for the player's answer anyway, and a paused one is paused already.
void GameManager::applicationPaused(bool paused) {
    if (!paused || !pauseScreen) return;
    if (_gameState == eGameState::RUNNING) Pause();
    if (_gameState == eGameState::NOT_STARTED) PauseCountDown();
}

// The countdown stands still while the state is PAUSED; the pause screen covers it.
void GameManager::PauseCountDown() {
    mbCountDownPaused = true;
    Pause();
}

void GameManager::OnGameOver() {
    const ContinueManager& prices = *ContinueManager::instance;
    engine().log().write(std::to_string(prices._TotalCoin) + "  coins,  req  " + std::to_string(prices._RestartCoin));
    _controls->OnGameOver();
    // One continue offer per load of the play scene, whatever the player's balance.
    if (reviveCount == 0) {
        continueScreen->setActive(true);
        reviveCount = 1;
    } else {
        gameOverScreen->setActive(true);
    }
}

namespace {
const char* stateName(GameManager::eGameState state) {
    switch (state) {
        case GameManager::eGameState::NOT_STARTED: return "NOT_STARTED";
        case GameManager::eGameState::PAUSED: return "PAUSED";
        case GameManager::eGameState::RUNNING: return "RUNNING";
        case GameManager::eGameState::GAMEOVER: return "GAMEOVER";
        case GameManager::eGameState::READY_TO_START: return "READY_TO_START";
    }
    return "unknown";
}
}  // namespace

void GameManager::describe(engine::Inspector& inspector) const {
    inspector.field("game state", stateName(_gameState));
    inspector.field("revives shown", reviveCount);
    inspector.field("countdown paused", mbCountDownPaused);
    engine::describeReference(inspector, "controls", _controls);
    engine::describeReference(inspector, "screen manager", _screenManager);
    engine::describeReference(inspector, "pause button", pauseBtn);
    engine::describeReference(inspector, "pause screen", pauseScreen);
    engine::describeReference(inspector, "continue screen", continueScreen);
    engine::describeReference(inspector, "game over screen", gameOverScreen);
}

}  // namespace game
