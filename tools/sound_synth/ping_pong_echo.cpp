/*
 * Adds delayed, fading copies of a stereo sound to another buffer, without adding the dry sound
 * itself.
 */
#include "tools/sound_synth/ping_pong_echo.h"

namespace tools {

void PingPongEcho::add(const SampleBuffer& dry, SampleBuffer& out, double delaySeconds, float feedback, int repeats) {
    const std::int64_t delay = dry.frameAt(delaySeconds);
    float gain = 1.0f;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        // Feedback 0.5 gives gains 0.5, 0.25, 0.125; odd repeats swap left and right.
        gain *= feedback;
        const bool swapped = repeat % 2 == 1;
        for (std::int64_t frame = 0; frame < dry.frames(); ++frame)
            for (int channel = 0; channel < 2; ++channel)
                out.add(frame + delay * repeat, swapped ? 1 - channel : channel, dry.at(frame, channel) * gain);
    }
}

}  // namespace tools
