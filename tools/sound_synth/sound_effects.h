#pragma once
#include "tools/sound_synth/sample_buffer.h"

namespace tools {

// The game's short mono sounds.
class SoundEffects {
public:
    static constexpr int kSampleRate = 44100;

    // A crisp, very short tick for buttons.
    static SampleBuffer click();
    // A rounder pop, a little lower and longer than the click.
    static SampleBuffer buttonPress();
    // One clean beep of the countdown (played once per step).
    static SampleBuffer countdown();
    // A noise burst whose roar falls in pitch, over a sinking boom and a rattle of debris.
    static SampleBuffer crash();
    // Air rushing past the ship: a band of noise that swells and rises as something comes level
    // and sinks and fades as it falls behind.
    static SampleBuffer whoosh();
};

}  // namespace tools
