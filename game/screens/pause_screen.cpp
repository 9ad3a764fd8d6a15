/*
 * Either hides this screen and tells the game manager to resume, or leaves the run by loading a
 * scene behind a card. Resuming needs a current game manager; the two scene loads do not use it.
 */
#include "game/screens/pause_screen.h"

#include "game/effects/scene_load_card.h"
#include "game/managers/game_manager.h"
#include "game/scene_index.h"

namespace game {

void PauseScreen::Resume() {
    object().setActive(false);
    GameManager::instance->OnGameResume();
}

void PauseScreen::Restart() {
    buttonSound_.play(_buttonPressClip, 0.5f);
    SceneLoadCard::loadBehindCard(engine(), SceneIndex::kPlay);
}

void PauseScreen::Home() { SceneLoadCard::loadBehindCard(engine(), SceneIndex::kMenu); }

}  // namespace game
