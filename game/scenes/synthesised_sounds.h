#pragma once
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace game {

// The game's sounds when the assets hold no recorded ones: short tones and noise made from a
// few lines of arithmetic, so that every button, beep and crash is heard. Answers none for a name
// it does not know.
class SynthesisedSounds {
public:
    static engine::AudioClipRef named(std::string_view name);

private:
    static engine::AudioClipRef tone(std::string_view name, float hertz, float seconds, float decay, float level);
    static engine::AudioClipRef crash(std::string_view name);
    static engine::AudioClipRef music(std::string_view name, float rootHertz);
};

}  // namespace game
