#pragma once
#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/asset_files.h"

namespace engine {

// A sound asset being decoded (WAV, Ogg Vorbis, FLAC: what libsndfile reads), read through the
// asset files' stream so that it works inside a package as well as from a folder. Decodes a
// piece at a time: a clip reads it whole, a stream a buffer at a time.
class SoundFile {
public:
    // None, with the reason in failure, for an asset that is missing, is not sound, or has other
    // than one or two channels.
    static std::unique_ptr<SoundFile> open(const AssetFiles& files, std::string_view name, std::string& failure);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int sampleRate() const { return info_.samplerate; }
    int channels() const { return info_.channels; }
    std::int64_t frames() const { return info_.frames; }

    // Decodes up to `frames` frames of interleaved samples; answers how many were read (0 at the end).
    std::int64_t read(std::int16_t* samples, std::int64_t frames);
    // Back to the first frame; false when the file cannot seek.
    bool rewind();

private:
    explicit SoundFile(AssetFiles::Stream stream) : stream_(std::move(stream)) {}

    AssetFiles::Stream stream_;  // outlives the decoder that reads it
    SF_INFO info_{};
    SNDFILE* sound_ = nullptr;
};

}  // namespace engine
