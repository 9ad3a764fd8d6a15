/*
 * Reads the sound setting on each call, so a changed switch applies from the next press; any value
 * but 1 is silent.
 */
#include "game/screens/button_sound.h"

#include "engine/audio/audio_system.h"
#include "engine/store/settings.h"
#include "game/managers/stored_keys.h"

namespace game {

void ButtonSound::play(const engine::AudioClipRef& clip, float volume) const {
    if (settings_->getInt(StoredKeys::kSound) != 1) return;
    audio_->playOneShotAt(clip, engine::Vec3(0), volume);
}

}  // namespace game
