#include "game/screens/button_sound.h"

#include "engine/audio/audio_system.h"
#include "engine/store/settings.h"
#include "game/managers/stored_keys.h"

namespace game {

void ButtonSound::playAt(const engine::Component& screen, const engine::AudioClipRef& clip, float volume) {
    if (screen.service<engine::Settings>().getInt(StoredKeys::kSound) != 1) return;
    screen.service<engine::AudioSystem>().playOneShotAt(clip, engine::Vec3(0), volume);
}

}  // namespace game
