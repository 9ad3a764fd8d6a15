/*
 * Synthesises each voice sample by sample into one shared buffer. A method turns its times into a
 * first frame and a frame count, computes wave times level for each frame, and hands the result to
 * put, which places it between the speakers. Phases and filters are local and start afresh with
 * each note. The noise generator is shared by lead, snare and hat, so the order of those calls
 * changes the exact samples.
 */
#include "tools/sound_synth/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound_synth/filter.h"

namespace tools {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rises over `attack`, holds until `length`, then falls to silence over `release` along a
// half cosine, which ends without a click.
float envelope(double t, double attack, double length, double release) {
    // An attack of 0 starts at full level and avoids dividing by zero.
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (t <= length) return static_cast<float>(rise);
    const double fall = std::clamp((t - length) / release, 0.0, 1.0);
    // The rise still counts during the release, so a note shorter than its attack fades from the
    // level it reached: with attack 0.7 and length 0.35 the fall starts near 0.5, without a jump.
    return static_cast<float>(rise * 0.5 * (1.0 + std::cos(std::numbers::pi * fall)));
}

}  // namespace

double Instruments::frequencyOf(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Serves for positions and for durations alike, a duration being the frame it reaches from zero.
std::int64_t Instruments::framesOf(double seconds) const { return out_.frameAt(seconds); }

// The frame is passed on unchecked, so a release that runs past the end is left to the buffer to
// place.
void Instruments::put(std::int64_t frame, float value, float pan) {
    if (out_.channels() == 1) {
        out_.add(frame, 0, value);
        return;
    }
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. The squares of cosine and sine add up
    // to 1, which keeps the power constant; the centre gives each side 0.707. The clamp keeps both
    // gains from turning negative.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    out_.add(frame, 0, value * static_cast<float>(std::cos(angle)));
    out_.add(frame, 1, value * static_cast<float>(std::sin(angle)));
}

// Ignores timing.pan: the two voices have fixed places at -0.6 and 0.6.
void Instruments::pad(int note, const NoteTiming& timing) {
    constexpr double kAttack = 0.7;
    constexpr double kRelease = 1.4;
    const double base = frequencyOf(note);
    const std::int64_t first = framesOf(timing.start);
    // The release comes on top of the held length, so a 2 s note fills 3.4 s.
    const std::int64_t count = framesOf(timing.length + kRelease);
    const double rate = out_.sampleRate();
    for (int voice = 0; voice < 2; ++voice) {
        // The two voices drift in and out of step 0.0046 times the note's frequency per second,
        // about once a second at 220 Hz, which gives the slow swell.
        const double frequency = base * (voice == 0 ? 0.9977 : 1.0023);  // about 4 cents apart
        const float pan = voice == 0 ? -0.6f : 0.6f;
        for (std::int64_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            // The table is read in cycles, not radians, hence no factor of two pi.
            const double tone = padTone_.at(frequency * t);
            const float level = envelope(t, kAttack, timing.length, kRelease) * timing.velocity;
            put(first + i, static_cast<float>(tone) * level * 0.5f, pan);
        }
    }
}

void Instruments::bell(int note, const NoteTiming& timing) {
    constexpr double kRelease = 0.35;
    const double frequency = frequencyOf(note);
    const std::int64_t first = framesOf(timing.start);
    const std::int64_t count = framesOf(timing.length + kRelease);
    const double rate = out_.sampleRate();
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The modulation depth falls from 1.7 to 0.2. Modulator and carrier share one phase, so
        // the overtones stay at whole multiples of the note.
        const double brightness = 1.5 * std::exp(-t / 0.25) + 0.2;
        const double phase = kTwoPi * frequency * t;
        const double tone = std::sin(phase + brightness * std::sin(phase));
        // The ring fades from the strike on, even while the note is held: 37% is left after 0.8 s.
        const double decay = std::exp(-t / 0.8);
        const float level = envelope(t, 0.003, timing.length, kRelease) * static_cast<float>(decay) * timing.velocity;
        put(first + i, static_cast<float>(tone) * level, timing.pan);
    }
}

void Instruments::lead(int note, const NoteTiming& timing) {
    constexpr double kRelease = 0.3;
    const double frequency = frequencyOf(note);
    const std::int64_t first = framesOf(timing.start);
    const std::int64_t count = framesOf(timing.length + kRelease);
    const double rate = out_.sampleRate();
    Filter breath;
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // No vibrato for the first 0.25 s, full depth from 0.55 s. At 440 Hz that is a swing of
        // about 1.8 Hz either way.
        const double vibratoDepth = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
        // Summed step by step because the frequency varies; the overtones use multiples of this
        // phase and so follow the vibrato.
        phase += kTwoPi * frequency * (1.0 + vibratoDepth * std::sin(kTwoPi * 5.0 * t)) / rate;
        const double tone = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        // The filter carries state between samples, so it lives outside the loop. The breath is
        // added before the level is applied and fades with the note.
        const float air = breath.process(noise_.next(), 2500.0f, 0.7f, out_.sampleRate()).band * 0.06f;
        const float level = envelope(t, 0.04, timing.length, kRelease) * timing.velocity;
        put(first + i, (static_cast<float>(tone) + air) * level, timing.pan);
    }
}

void Instruments::bass(int note, const NoteTiming& timing) {
    constexpr double kRelease = 0.08;
    const double frequency = frequencyOf(note);
    const std::int64_t first = framesOf(timing.start);
    const std::int64_t count = framesOf(timing.length + kRelease);
    const double rate = out_.sampleRate();
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double phase = kTwoPi * frequency * t;
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        // A stronger start that settles from 1.0 to 0.7 of the level while the note is held.
        const double settle = 0.7 + 0.3 * std::exp(-t / 0.12);
        const float level = envelope(t, 0.008, timing.length, kRelease) * static_cast<float>(settle) * timing.velocity;
        put(first + i, static_cast<float>(tone) * level, timing.pan);
    }
}

void Instruments::kick(double start, float velocity) {
    const std::int64_t first = framesOf(start);
    const std::int64_t count = framesOf(0.4);
    const double rate = out_.sampleRate();
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch falls from 155 Hz towards 45 Hz, with the phase summed so that the sweep stays
        // smooth.
        phase += kTwoPi * (45.0 + 110.0 * std::exp(-t / 0.04)) / rate;
        const double level = std::exp(-t / 0.16) * std::min(1.0, t / 0.002) * velocity;
        // The exponential alone would still be at 8% after 0.4 s. The envelope's 0.3 + 0.1 s
        // matches the frame count and takes it to silence, so change them together.
        put(first + i, static_cast<float>(std::sin(phase) * level * envelope(t, 0, 0.3, 0.1)), 0.0f);
    }
}

void Instruments::snare(double start, float velocity) {
    const std::int64_t first = framesOf(start);
    const std::int64_t count = framesOf(0.3);
    const double rate = out_.sampleRate();
    Filter body;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const float rattle = body.process(noise_.next(), 1900.0f, 0.8f, out_.sampleRate()).band;
        // The 190 Hz tone dies twice as fast as the rattle, leaving noise as the tail.
        const double tone = 0.5 * std::sin(kTwoPi * 190.0 * t) * std::exp(-t / 0.04);
        const double level = std::min(1.0, t / 0.001) * velocity;
        // Hold and release add up to the 0.3 s counted above, so the drum ends at zero.
        const double value = (rattle * std::exp(-t / 0.08) * 1.6 + tone) * level * envelope(t, 0, 0.25, 0.05);
        put(first + i, static_cast<float>(value), 0.1f);
    }
}

void Instruments::hat(double start, float velocity, float pan) {
    const std::int64_t first = framesOf(start);
    const std::int64_t count = framesOf(0.12);
    const double rate = out_.sampleRate();
    Filter air;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Takes the high output, so what lies well below 7000 Hz is mostly removed.
        const float hiss = air.process(noise_.next(), 7000.0f, 0.7f, out_.sampleRate()).high;
        const double level = std::exp(-t / 0.022) * std::min(1.0, t / 0.0005) * velocity;
        // Here too 0.09 + 0.03 s equals the length of the loop.
        put(first + i, static_cast<float>(hiss * level * envelope(t, 0, 0.09, 0.03)), pan);
    }
}

}  // namespace tools
