#pragma once
#include "tools/sound_synth/sample_buffer.h"

namespace tools {

// Repeats of a stereo sound that bounce between the speakers and fade, added to another buffer.
// On a looping buffer the repeats wrap round like everything else, so the loop stays seamless.
class PingPongEcho {
public:
    static void add(const SampleBuffer& dry, SampleBuffer& out, double delaySeconds, float feedback, int repeats);
};

}  // namespace tools
