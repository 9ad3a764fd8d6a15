#pragma once
#include <filesystem>
#include <string>

#include "tools/sound_synth/sample_buffer.h"

namespace tools {

// Writes a buffer as a sound asset. Short sounds stay 16-bit PCM WAV, cheap to decode at once;
// sounds over a second (the music loops, the crash) become Ogg Vorbis, a tenth of the size.
class SoundWriter {
public:
    static constexpr double kLongestWavSeconds = 1.0;
    // Vorbis quality from 0 to 1: this is transparent for the synthesised music at about 100 kb/s.
    static constexpr double kVorbisQuality = 0.3;

    // "wav" or "ogg", by the rule above.
    static const char* extensionFor(const SampleBuffer& sound);
    // Answers false, with the reason in failure, when the file cannot be written.
    static bool write(const SampleBuffer& sound, const std::filesystem::path& file, std::string& failure);
};

}  // namespace tools
