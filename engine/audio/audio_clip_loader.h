#pragma once
#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// Reads a sound file (WAV, OGG Vorbis, FLAC: what libsndfile reads) into a clip of 16-bit samples.
class AudioClipLoader {
public:
    // One or two channels. Answers none, with the reason in failure, for a file that is missing,
    // is not sound, or has more channels.
    static AudioClipRef load(const std::filesystem::path& file, std::string name, std::string& failure);
};

}  // namespace engine
