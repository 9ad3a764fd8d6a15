#pragma once
#include "tools/sound_synth/sample_buffer.h"

namespace tools {

// The game's two stereo music loops. Each is a whole number of bars long and loops without a
// seam: notes, echoes and tails that run past the end are heard again at the start.
class Music {
public:
    static constexpr int kSampleRate = 44100;

    // Calm, for the menu: 12 bars at 90 beats a minute (32 s), warm seventh chords, a ringing
    // arpeggio, a gentle melody from the fifth bar on.
    static SampleBuffer menu();
    // Driving, for the run: 16 bars at 120 beats a minute (32 s) in A minor, four-on-the-floor
    // drums, a pulsing bass, a sixteenth-note arpeggio and a melody in three phrases.
    static SampleBuffer run();
};

}  // namespace tools
