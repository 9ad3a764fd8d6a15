/*
 * Computes short mono 16-bit clips from sines, noise and exponential decays. named() matches the
 * name exactly and picks a recipe, which fills a buffer one time step at a time and moves it into
 * a new AudioClip. Nothing is cached, so each call computes its clip afresh.
 */
#include "game/scenes/synthesised_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace game {

namespace {
constexpr int kRate = 22050;

// The clamp must come before the cast, because converting a float outside the 16-bit range is
// undefined. Full scale is 32767 both ways.
std::int16_t sample(float value) { return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f); }
// The phase is taken from the sample index, so every sound starts at zero.
float sine(float hertz, int at) { return std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(at) / kRate); }
}  // namespace

engine::AudioClipRef SynthesisedSounds::named(std::string_view name) {
    if (name == "click") return tone(name, 1400, 0.05f, 60, 0.5f);
    if (name == "button_press") return tone(name, 900, 0.08f, 40, 0.55f);
    if (name == "beep") return tone(name, 880, 0.18f, 14, 0.5f);
    if (name == "crash") return crash(name);
    if (name == "music_menu") return music(name, 220);
    if (name == "music_run") return music(name, 262);
    return nullptr;
}

// A sine that dies away exponentially, with a few milliseconds of fade-in against clicks.
engine::AudioClipRef SynthesisedSounds::tone(std::string_view name, float hertz, float seconds, float decay,
                                             float level) {
    const int count = static_cast<int>(seconds * kRate);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The fade-in reaches full level after 1 / 400 s = 2.5 ms, about 55 samples.
        const float envelope = std::min(t * 400.0f, 1.0f) * std::exp(-decay * t);
        samples[static_cast<std::size_t>(i)] = sample(level * envelope * sine(hertz, i));
    }
    return std::make_shared<engine::AudioClip>(std::string(name), kRate, 1, std::move(samples));
}

// Low-passed noise over a falling thump.
engine::AudioClipRef SynthesisedSounds::crash(std::string_view name) {
    const int count = static_cast<int>(0.7f * kRate);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    // A local generator with a fixed seed gives the same crash each time and leaves the game's
    // random sequence untouched.
    std::mt19937 noise(3);
    std::uniform_real_distribution<float> spread(-1, 1);
    float smoothed = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Moves 18% of the way towards each new noise value, which dulls the hiss; starting from 0
        // also keeps the onset soft without a fade-in.
        smoothed += 0.18f * (spread(noise) - smoothed);
        // The phase is (90 - 50t) * t turns, so the pitch heard is its slope, 90 - 100t: it falls
        // from 90 Hz to 20 Hz at 0.7 s, not to 55.
        const float thump = sine(90 - 50 * t, i) * std::exp(-6 * t);
        samples[static_cast<std::size_t>(i)] = sample(0.8f * (smoothed * std::exp(-4 * t) + 0.6f * thump));
    }
    return std::make_shared<engine::AudioClip>(std::string(name), kRate, 1, std::move(samples));
}

// A soft eight-bar arpeggio that loops without a seam (every note ends before its slot does).
engine::AudioClipRef SynthesisedSounds::music(std::string_view name, float rootHertz) {
    constexpr float kNote = 0.25f;
    constexpr int kSteps[] = {0, 7, 12, 7, 3, 10, 15, 10, 5, 12, 17, 12, 7, 14, 19, 14};
    // 0.25 * 22050 = 5512.5 is cut to 5512 samples, so two rounds of 16 notes make 176384 samples,
    // just under 8 s.
    const int perNote = static_cast<int>(kNote * kRate);
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(perNote) * std::size(kSteps) * 2);
    for (int round = 0; round < 2; ++round)
        for (const int step : kSteps) {
            // Steps are semitones above the root: from 220 Hz, step 7 gives about 330 Hz and step
            // 12 gives 440 Hz.
            const float hertz = rootHertz * std::pow(2.0f, static_cast<float>(step) / 12.0f);
            for (int i = 0; i < perNote; ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float envelope = std::min(t * 200.0f, 1.0f) * std::exp(-7 * t);
                const float voice = sine(hertz, i) + 0.3f * sine(hertz * 2, i);
                // The voice peaks below 1.3, so 0.22 keeps the music under 0.29 of full scale and
                // clear of the clamp.
                samples.push_back(sample(0.22f * envelope * voice));
            }
        }
    return std::make_shared<engine::AudioClip>(std::string(name), kRate, 1, std::move(samples));
}

}  // namespace game
