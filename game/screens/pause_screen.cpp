#include "game/screens/pause_screen.h"

#include "engine/audio/audio_system.h"
#include "game/managers/game_manager.h"
#include "game/scene_index.h"

namespace game {

void PauseScreen::Resume() {
    object().setActive(false);
    GameManager::instance->OnGameResume();
}

void PauseScreen::Restart() {
    service<engine::AudioSystem>().playOneShotAt(_buttonPressClip, engine::Vec3(0), 0.5f);
    engine().loadScene(SceneIndex::kPlay);
}

void PauseScreen::Home() { engine().loadScene(SceneIndex::kMenu); }

}  // namespace game
