#pragma once
#include <filesystem>
#include <string>

#include "tools/sound_synth/sample_buffer.h"

namespace tools {

// Writes a buffer as a 16-bit PCM WAV file.
class WavFile {
public:
    // Answers false, with the reason in failure, when the file cannot be written.
    static bool write(const SampleBuffer& sound, const std::filesystem::path& file, std::string& failure);
};

}  // namespace tools
