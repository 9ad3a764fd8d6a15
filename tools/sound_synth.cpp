// Writes the game's sounds into a folder as 16-bit WAV files: the interface clicks, the countdown
// beep, the crash and two pieces of music. Synthesised at build time, so the tree holds no
// recordings and every build sounds the same.
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Seconds become frames through this one rate, and write() puts it in the file header; the two
// must agree or pitch and length shift.
constexpr int kRate = 22050;
constexpr float kTau = 6.2831853f;

// Sound as float samples, interleaved when it has two channels.
struct Sound {
    // Must not be zero, since frames() divides by it.
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    // Frame 10, channel 1 of a stereo sound is sample 21. There is no bounds check, so callers
    // stay below frames().
    float& at(std::size_t frame, int channel) { return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)]; }
};

// A fraction of a frame is dropped. Half a second gives 11025 frames, and twice as many samples in
// stereo.
Sound silence(float seconds, int channels) {
    Sound sound;
    sound.channels = channels;
    sound.samples.assign(static_cast<std::size_t>(seconds * kRate) * static_cast<std::size_t>(channels), 0.0f);
    return sound;
}

// A fixed-seed generator: the noise of the crash is the same in every build.
class Noise {
public:
    // The multiplication wraps modulo 2^32 by design. The top 24 bits are kept, as the low bits of
    // such a generator repeat soonest and 24 bits fit a float exactly; the result lies in [-1, 1).
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t state_ = 12345u;
};

// Rises in a straight line to 1 at t = attack, then shrinks by a factor of e every decay seconds
// without reaching zero. An attack of 0 skips the first branch and so its division.
float envelope(float t, float attack, float decay) {
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// Twelve notes double the frequency: 69 gives 440 Hz, 57 gives 220 Hz.
float noteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

// Adds a tone to both channels (or the one), panned by pan in [-1, 1].
void addTone(Sound& sound, float start, float length, float frequency, float volume, float attack, float decay,
             float pan = 0, bool square = false) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    // A tone that runs past the end of the sound is cut there. Samples are added, so overlapping
    // notes sum and may pass 1 until write() clamps them.
    for (std::size_t i = 0; i < count && first + i < sound.frames(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float wave = std::sin(kTau * frequency * t);
        // Clipping the tripled sine flattens it wherever it exceeds a third, giving a square wave
        // with sloped sides; 0.6 offsets its greater loudness.
        if (square) wave = std::clamp(wave * 3.0f, -1.0f, 1.0f) * 0.6f;
        const float value = wave * volume * envelope(t, attack, decay);
        if (sound.channels == 1) {
            sound.at(first + i, 0) += value;
        } else {
            // The two shares add up to the value: pan 0 gives half to each side, pan -0.5 gives
            // 0.75 left and 0.25 right.
            sound.at(first + i, 0) += value * (1 - pan) * 0.5f;
            sound.at(first + i, 1) += value * (1 + pan) * 0.5f;
        }
    }
}

void addKick(Sound& sound, float start, float volume) {
    const auto first = static_cast<std::size_t>(start * kRate);
    float phase = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.25f * kRate) && first + i < sound.frames(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The pitch drops from 155 Hz towards 45 Hz. Because it changes, the phase is summed step
        // by step; multiplying the current frequency by t would give another pitch.
        phase += kTau * (45.0f + 110.0f * std::exp(-t / 0.03f)) / kRate;
        const float value = std::sin(phase) * volume * std::exp(-t / 0.09f);
        for (int channel = 0; channel < sound.channels; ++channel) sound.at(first + i, channel) += value;
    }
}

// The generator is taken by reference, so successive hats continue its sequence and differ from
// each other.
void addHat(Sound& sound, Noise& noise, float start, float volume) {
    const auto first = static_cast<std::size_t>(start * kRate);
    float previous = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.05f * kRate) && first + i < sound.frames(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float white = noise.next();
        const float high = white - previous;  // a crude high-pass: the hiss of a closed hat
        previous = white;
        const float value = high * volume * std::exp(-t / 0.012f);
        for (int channel = 0; channel < sound.channels; ++channel) sound.at(first + i, channel) += value;
    }
}

Sound click() {
    Sound sound = silence(0.06f, 1);
    // By the end of the buffer the level is below 1%, so the cut is hardly heard.
    addTone(sound, 0, 0.06f, 1500, 0.6f, 0.001f, 0.012f);
    return sound;
}

Sound buttonPress() {
    Sound sound = silence(0.16f, 1);
    addTone(sound, 0, 0.08f, 660, 0.45f, 0.002f, 0.03f);
    // Starts 0.02 s before the first tone ends, a fifth above it (990 is 1.5 times 660), and
    // finishes with the buffer.
    addTone(sound, 0.06f, 0.1f, 990, 0.45f, 0.002f, 0.04f);
    return sound;
}

Sound countdown() {
    Sound sound = silence(0.3f, 1);
    addTone(sound, 0, 0.3f, 880, 0.5f, 0.004f, 0.08f, 0, true);
    return sound;
}

// A burst of filtered noise over a falling rumble.
Sound crash() {
    Sound sound = silence(1.4f, 1);
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The share of each new sample that enters the low-pass falls from 0.55 to 0.05, so the
        // noise starts bright and turns dull.
        const float cutoff = 0.05f + 0.5f * std::exp(-t / 0.15f);
        low += (noise.next() - low) * cutoff;
        // The pitch heard is the rate of change of the phase, 70 - 60t: 40 Hz at half a second,
        // not the 55 Hz the bracket gives.
        const float rumble = std::sin(kTau * (70.0f - 30.0f * t) * t) * 0.5f;
        sound.at(i, 0) = (low * 1.6f + rumble) * envelope(t, 0.003f, 0.35f);
    }
    return sound;
}

// main fills this by position, so the order of the fields matters.
struct Style {
    float beatsPerMinute;
    std::array<int, 4> chordRoots;  // one chord per bar, minor triads
    bool drums;
};

// Bars of an arpeggiated minor chord over a bass note, with optional drums, for about 32 s.
Sound music(const Style& style) {
    const float beat = 60.0f / style.beatsPerMinute;
    // Rounds up to whole bars: at 96 beats a minute a bar lasts 2.5 s, and 12.8 becomes 13 bars.
    // The extra half second below leaves room for the last notes, which run half a beat past the
    // final bar.
    const int bars = static_cast<int>(std::ceil(32.0f / (beat * 4)));
    Sound sound = silence(static_cast<float>(bars) * beat * 4 + 0.5f, 2);
    Noise noise;
    for (int bar = 0; bar < bars; ++bar) {
        const int root = style.chordRoots[static_cast<std::size_t>(bar % 4)];
        const float barStart = static_cast<float>(bar) * beat * 4;
        // Root, minor third, fifth and octave: root 57 gives 57, 60, 64, 69, played an octave
        // higher below.
        const std::array<int, 4> arpeggio{root, root + 3, root + 7, root + 12};
        for (int step = 0; step < 8; ++step) {
            const float at = barStart + static_cast<float>(step) * beat / 2;
            const int note = arpeggio[static_cast<std::size_t>(step % 4)] + 12;
            // Each tone lasts a beat but the next starts after half of one, so neighbours overlap
            // on opposite sides.
            addTone(sound, at, beat, noteFrequency(note), 0.16f, 0.005f, beat * 0.35f, step % 2 == 0 ? -0.5f : 0.5f);
        }
        for (int step = 0; step < 4; ++step)
            addTone(sound, barStart + static_cast<float>(step) * beat, beat, noteFrequency(root - 12), 0.28f, 0.01f,
                    beat * 0.6f, 0, true);
        addTone(sound, barStart, beat * 4, noteFrequency(root + 7), 0.07f, 0.4f, beat * 3, 0.2f);
        // Ends the bar for a style without drums; whatever is added after this line sounds only
        // with them.
        if (!style.drums) continue;
        for (int step = 0; step < 4; ++step) addKick(sound, barStart + static_cast<float>(step) * beat, 0.55f);
        // The extra half step puts the hats at 0.25, 0.75, 1.25 beats and so on, between the
        // kicks.
        for (int step = 0; step < 8; ++step) addHat(sound, noise, barStart + (static_cast<float>(step) + 0.5f) * beat / 2, 0.25f);
    }
    return sound;
}

// Returns false when the file can't be opened, with a message, or when fewer frames than asked
// were written, without one.
bool write(const Sound& sound, const std::filesystem::path& file) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = sound.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) {
        std::fprintf(stderr, "sound_synth: cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
        return false;
    }
    // Summed tones can pass the range a 16-bit sample holds, so a clamped copy is written and the
    // sound stays as it was.
    std::vector<float> clipped(sound.samples.size());
    std::transform(sound.samples.begin(), sound.samples.end(), clipped.begin(),
                   [](float sample) { return std::clamp(sample, -1.0f, 1.0f); });
    const auto frames = static_cast<sf_count_t>(sound.frames());
    const bool complete = sf_writef_float(out, clipped.data(), frames) == frames;
    sf_close(out);
    return complete;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_synth FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error is not checked here: if the folder can't be made, the first write() fails and
    // reports it.
    std::filesystem::create_directories(folder, error);
    // The sounds are all synthesised here, before the first file is opened. A failed write then
    // ends the run with 1 and leaves the earlier files in place.
    const struct {
        const char* name;
        Sound sound;
    } sounds[] = {
        {"click", click()},
        {"button_press", buttonPress()},
        {"countdown", countdown()},
        {"crash", crash()},
        {"music_menu", music({96, {57, 53, 60, 55}, false})},
        {"music_run", music({128, {52, 48, 55, 50}, true})},
    };
    for (const auto& each : sounds)
        if (!write(each.sound, folder / (std::string(each.name) + ".wav"))) return 1;
    return 0;
}
