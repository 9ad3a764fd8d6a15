#pragma once
#include <cmath>
#include <numbers>

namespace tools {

// A two-pole state-variable filter that stays stable while its cutoff sweeps from sample to sample
// (the crash's falling roar sweeps it every sample).
class Filter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    Outputs process(float input, float cutoff, float resonance, int sampleRate) {
        const float g = std::tan(std::numbers::pi_v<float> * cutoff / static_cast<float>(sampleRate));
        const float k = 1.0f / resonance;
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float v3 = input - state2_;
        const float v1 = a1 * state1_ + a2 * v3;
        const float v2 = state2_ + a2 * state1_ + a3 * v3;
        state1_ = 2.0f * v1 - state1_;
        state2_ = 2.0f * v2 - state2_;
        return {v2, v1, input - k * v1 - v2};
    }

private:
    float state1_ = 0.0f;
    float state2_ = 0.0f;
};

}  // namespace tools
