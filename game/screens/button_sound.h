#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace game {

// The press sounds that screens play on their own, at the world origin, rather than through the
// scene's audio handler. Like the handler's click they follow the sound switch: with sound
// effects off no button makes a sound, whichever source plays it.
class ButtonSound {
public:
    static void playAt(const engine::Component& screen, const engine::AudioClipRef& clip, float volume);
};

}  // namespace game
