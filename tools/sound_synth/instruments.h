#pragma once
#include <cstdint>

#include "tools/sound_synth/noise.h"
#include "tools/sound_synth/sample_buffer.h"
#include "tools/sound_synth/wavetable.h"

namespace tools {

// When a note sounds and how: start and held length in seconds, loudness 0–1, and its place
// between the left (-1) and the right (+1) speaker.
struct NoteTiming {
    double start = 0;
    double length = 0;
    float velocity = 1;
    float pan = 0;
};

// The voices of the game's music, each written into one buffer. Notes are MIDI numbers (69 is A 440 Hz).
class Instruments {
public:
    Instruments(SampleBuffer& out, std::uint64_t seed) : out_(out), noise_(seed) {}

    static double frequencyOf(int note);

    // A soft, slowly swelling chord tone, two slightly detuned voices spread left and right.
    void pad(int note, const NoteTiming& timing);
    // A struck tone that rings and fades, bright at first (frequency modulation that dies away).
    void bell(int note, const NoteTiming& timing);
    // A breathy, flute-like melody voice with a late vibrato.
    void lead(int note, const NoteTiming& timing);
    void bass(int note, const NoteTiming& timing);
    void kick(double start, float velocity);
    void snare(double start, float velocity);
    void hat(double start, float velocity, float pan);

private:
    // Writes one mono sample at a stereo position (equal loudness across the field).
    void put(std::int64_t frame, float value, float pan);
    std::int64_t framesOf(double seconds) const;

    SampleBuffer& out_;
    Noise noise_;
    const Wavetable padTone_{std::array{1.0, 0.35, 0.12, 0.04}};
};

}  // namespace tools
