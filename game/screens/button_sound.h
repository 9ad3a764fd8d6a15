#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace engine {
class AudioSystem;
class Settings;
}  // namespace engine

namespace game {

// The press sounds that screens play on their own, at the world origin, rather than through the
// scene's audio handler. Like the handler's click they follow the sound switch: with sound
// effects off no button makes a sound, whichever source plays it. A screen holds one as a member.
class ButtonSound {
public:
    explicit ButtonSound(const engine::Component& screen) : settings_(screen), audio_(screen) {}

    void play(const engine::AudioClipRef& clip, float volume) const;

private:
    engine::ServiceRef<engine::Settings> settings_;
    engine::ServiceRef<engine::AudioSystem> audio_;
};

}  // namespace game
