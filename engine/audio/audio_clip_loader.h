#pragma once
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/platform/asset_files.h"

namespace engine {

// Reads a sound asset (WAV, Ogg Vorbis, FLAC: what libsndfile reads) into a clip: short sounds
// whole into memory as 16-bit samples, long ones (music) as a clip that is decoded while it plays.
class AudioClipLoader {
public:
    // Sounds longer than this are streamed: a music loop would take megabytes decoded.
    static constexpr double kLongestInMemorySeconds = 4.0;

    // One or two channels. Answers none, with the reason in failure, for an asset that is missing,
    // is not sound, or has more channels.
    static AudioClipRef load(const AssetFiles& files, std::string_view asset, std::string name, std::string& failure);
};

}  // namespace engine
