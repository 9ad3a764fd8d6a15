/*
 * Passes the crash clip to the current GameHandler, which checks the music switch before playing.
 */
#include "game/managers/game_sound_manager.h"

#include "game/managers/game_handler.h"

namespace game {

engine::Instance<GameSoundManager> GameSoundManager::instance;

void GameSoundManager::PlayCrashSound() { GameHandler::instance->PlayCrashSound(_CrashSoud); }

}  // namespace game
