#include "game/screens/pause_button_screen.h"

#include "engine/input/input.h"
#include "game/managers/game_manager.h"

namespace game {

void PauseButtonScreen::pauseARunningGame() {
    GameManager* manager = GameManager::instance.get();
    if (manager && manager->_gameState == GameManager::eGameState::RUNNING) manager->Pause();
}

void PauseButtonScreen::update() {
    const auto* input = engine().findService<engine::Input>();
    if (input && (input->keyPressed("Escape") || input->keyPressed("AC Back"))) pauseARunningGame();
}

void PauseButtonScreen::applicationPaused(bool paused) {
    if (paused) pauseARunningGame();
}

}  // namespace game
