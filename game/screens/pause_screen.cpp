#include "game/screens/pause_screen.h"

#include "game/managers/game_manager.h"
#include "game/scene_index.h"

namespace game {

void PauseScreen::Resume() {
    object().setActive(false);
    GameManager::instance->OnGameResume();
}

void PauseScreen::Restart() {
    buttonSound_.play(_buttonPressClip, 0.5f);
    engine().loadScene(SceneIndex::kPlay);
}

void PauseScreen::Home() { engine().loadScene(SceneIndex::kMenu); }

}  // namespace game
