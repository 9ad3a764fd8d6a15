#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/asset_files.h"

namespace engine {

// Sound as 16-bit samples, from a file of the assets or synthesised. Its name is the asset name by
// which it was loaded (or given). A short clip holds its samples in memory; a long one (music) is
// streamed: it holds where its samples are, and a playing source decodes them a buffer at a time.
class AudioClip {
public:
    struct Streamed {
        AssetFiles files;
        std::string asset;  // the file's name below the asset root, e.g. "sounds/music_run.ogg"
    };

    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
        : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels),
          frames_(channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0),
          samples_(std::move(samples)) {}
    AudioClip(std::string name, int sampleRate, int channels, std::int64_t frames, Streamed streamed)
        : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), frames_(frames),
          streamed_(std::move(streamed)) {}

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    // Empty for a streamed clip.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    const std::optional<Streamed>& streamed() const { return streamed_; }
    float lengthSeconds() const {
        return sampleRate_ > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0.0f;
    }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::int64_t frames_;
    std::vector<std::int16_t> samples_;
    std::optional<Streamed> streamed_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
