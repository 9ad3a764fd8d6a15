/*
 * Builds each effect as a mono buffer, computed frame by frame from decaying sines and seeded
 * noise. Every effect ends the same way: the ends are faded first, then the buffer is mastered, so
 * the final peak is measured on what remains after the fade. Layer levels matter only relative to
 * each other, because mastering rescales their sum.
 */
#include "tools/sound_synth/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound_synth/filter.h"
#include "tools/sound_synth/noise.h"

namespace tools {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = SoundEffects::kSampleRate;

SampleBuffer mono(double seconds) { return SampleBuffer(SoundEffects::kSampleRate, 1, seconds, SampleBuffer::Ends::Cut); }

double secondsOf(std::int64_t frame) { return static_cast<double>(frame) / kRate; }

// A few milliseconds of fade at both ends: a sound that starts or stops mid-wave clicks.
void softenEnds(SampleBuffer& sound, double seconds) {
    const std::int64_t fade = sound.frameAt(seconds);
    for (std::int64_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        // The buffer can only add, so adding the sample times (gain - 1) leaves the sample times
        // gain. At i = 0 the gain is 0 and the sample cancels out.
        sound.add(i, 0, sound.at(i, 0) * (gain - 1.0f));
        const std::int64_t last = sound.frames() - 1 - i;
        sound.add(last, 0, sound.at(last, 0) * (gain - 1.0f));
    }
}

}  // namespace

SampleBuffer SoundEffects::click() {
    // The slowest layer decays over 0.012 s, so by 0.06 s it is down to exp(-5), under 1% of its
    // start.
    SampleBuffer sound = mono(0.06);
    Noise noise(11);
    for (std::int64_t i = 0; i < sound.frames(); ++i) {
        const double t = secondsOf(i);
        const double tick = std::sin(kTwoPi * 2100 * t) * std::exp(-t / 0.007) +
                            0.35 * std::sin(kTwoPi * 4300 * t) * std::exp(-t / 0.003);
        const double body = 0.4 * std::sin(kTwoPi * 650 * t) * std::exp(-t / 0.012);
        const double snap = 0.3 * noise.next() * std::exp(-t / 0.0015);
        sound.add(i, 0, static_cast<float>(tick + body + snap));
    }
    softenEnds(sound, 0.0005);
    sound.master(0.3f, 0.8f);
    return sound;
}

SampleBuffer SoundEffects::buttonPress() {
    SampleBuffer sound = mono(0.18);
    double phase = 0;
    for (std::int64_t i = 0; i < sound.frames(); ++i) {
        const double t = secondsOf(i);
        // The pitch glides from 900 Hz towards 420 Hz, so the phase is summed step by step.
        // Multiplying the current frequency by t would bend the pitch wrongly.
        phase += kTwoPi * (420 + 480 * std::exp(-t / 0.018)) / kRate;
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
        const double level = std::min(1.0, t / 0.002) * std::exp(-t / 0.045);
        sound.add(i, 0, static_cast<float>(tone * level));
    }
    softenEnds(sound, 0.004);
    sound.master(0.5f, 0.85f);
    return sound;
}

SampleBuffer SoundEffects::countdown() {
    constexpr double kHeld = 0.16;
    constexpr double kRelease = 0.12;
    SampleBuffer sound = mono(kHeld + kRelease);
    for (std::int64_t i = 0; i < sound.frames(); ++i) {
        const double t = secondsOf(i);
        const double phase = kTwoPi * 880 * t;
        const double tone = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        const double rise = std::min(1.0, t / 0.006);
        // Full level while held, then a decay to exp(-4), about 2%, when the 0.12 s release ends;
        // the end fade removes the rest.
        const double fall = t < kHeld ? 1.0 : std::exp(-(t - kHeld) / 0.03);
        sound.add(i, 0, static_cast<float>(tone * rise * fall));
    }
    softenEnds(sound, 0.003);
    sound.master(0.2f, 0.8f);
    return sound;
}

SampleBuffer SoundEffects::crash() {
    SampleBuffer sound = mono(1.8);
    Noise noise(42);
    Filter roar;
    Filter debris;
    double boomPhase = 0;
    for (std::int64_t i = 0; i < sound.frames(); ++i) {
        const double t = secondsOf(i);
        // The low-pass cutoff falls from 5340 Hz towards 140 Hz, which darkens the roar as it
        // dies.
        const float cutoff = static_cast<float>(140 + 5200 * std::exp(-t / 0.22));
        const double burst = roar.process(noise.next(), cutoff, 1.4f, kSampleRate).low;
        const double burstLevel = std::min(1.0, t / 0.003) * std::exp(-t / 0.45);

        boomPhase += kTwoPi * (34 + 90 * std::exp(-t / 0.3)) / kRate;
        const double boom = 0.9 * std::sin(boomPhase) * std::exp(-t / 0.35) * std::min(1.0, t / 0.004);

        // Sparse crackles that thin out: pieces settling after the hit.
        const float spark = noise.next();
        // Noise is spread evenly over -1 to 1, so its size falls below the chance about that
        // fraction of the time: 0.004 gives some 176 crackles a second at first. Dividing by the
        // chance stretches those small values back to the full range.
        const double chance = 0.004 * std::exp(-t / 0.35);
        const double crackle = std::abs(spark) < chance ? spark / chance : 0.0;
        const double rattle = debris.process(static_cast<float>(crackle), 3000.0f, 2.0f, kSampleRate).band * 0.5;

        sound.add(i, 0, static_cast<float>(burst * burstLevel * 1.3 + boom + rattle));
    }
    softenEnds(sound, 0.05);
    // The high drive thickens the sound: a sample at half the loudest level comes out at about
    // 0.71, against the 0.9 peak.
    sound.master(2.0f, 0.9f);
    return sound;
}

SampleBuffer SoundEffects::whoosh() {
    constexpr double kLength = 0.45;
    constexpr double kLevel = 0.17;  // when the piece is level with the ship
    SampleBuffer sound = mono(kLength);
    Noise noise(7);
    Filter air;
    for (std::int64_t i = 0; i < sound.frames(); ++i) {
        const double t = secondsOf(i);
        // 0 far off, 1 level with the ship: a quick approach and a longer tail.
        const double near = t < kLevel ? t / kLevel : 1 - (t - kLevel) / (kLength - kLevel);
        // Squaring keeps the band low until the piece is close: 420 Hz far off, 1070 Hz at half
        // nearness, 3020 Hz when level.
        const float cutoff = static_cast<float>(420 + 2600 * near * near);
        const double band = air.process(noise.next(), cutoff, 1.6f, kSampleRate).band;
        // Loudness follows nearness to the power 1.5, so half nearness gives about 0.35.
        sound.add(i, 0, static_cast<float>(band * near * std::sqrt(near)));
    }
    softenEnds(sound, 0.01);
    sound.master(0.6f, 0.6f);
    return sound;
}

}  // namespace tools
