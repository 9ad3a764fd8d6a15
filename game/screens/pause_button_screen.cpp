/*
 * Passes a pause on only when a game manager exists and its state is RUNNING; otherwise the call
 * does nothing.
 */
#include "game/screens/pause_button_screen.h"

#include "game/managers/game_manager.h"

namespace game {

void PauseButtonScreen::pauseIfRunning() {
    GameManager* manager = GameManager::instance.get();
    if (manager && manager->_gameState == GameManager::eGameState::RUNNING) manager->Pause();
}

}  // namespace game
