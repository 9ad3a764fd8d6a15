#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound as 16-bit samples in memory, from a file of the assets or synthesised. Its name is the
// asset name by which it was loaded (or given).
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
        : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    float lengthSeconds() const {
        return sampleRate_ > 0 && channels_ > 0
                   ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_ * channels_)
                   : 0.0f;
    }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
