/*
 * Holds the sample storage that sounds are summed into. Adding accumulates, so voices can overlap
 * in any order, and levels may pass 1 until mastering brings the whole buffer to its final peak.
 */
#include "tools/sound_synth/sample_buffer.h"

#include <algorithm>
#include <cmath>

namespace tools {

SampleBuffer::SampleBuffer(int sampleRate, int channels, double seconds, Ends ends)
    : sampleRate_(sampleRate),
      channels_(channels),
      frames_(static_cast<std::int64_t>(std::llround(seconds * sampleRate))),
      ends_(ends),
      samples_(static_cast<std::size_t>(frames_ * channels), 0.0f) {}

std::int64_t SampleBuffer::frameAt(double seconds) const {
    return static_cast<std::int64_t>(std::llround(seconds * sampleRate_));
}

std::size_t SampleBuffer::indexOf(std::int64_t frame, int channel) const {
    return static_cast<std::size_t>(frame * channels_ + channel);
}

void SampleBuffer::add(std::int64_t frame, int channel, float value) {
    if (ends_ == Ends::Wrap) {
        // The remainder keeps the sign of the frame: with 100 frames, 250 becomes 50, but -1 stays
        // -1 and needs the step below to become 99.
        frame %= frames_;
        if (frame < 0) frame += frames_;
    } else if (frame < 0 || frame >= frames_) {
        return;
    }
    samples_[indexOf(frame, channel)] += value;
}

float SampleBuffer::at(std::int64_t frame, int channel) const {
    // Reads past either end are silent even in a wrapping buffer.
    if (frame < 0 || frame >= frames_) return 0.0f;
    return samples_[indexOf(frame, channel)];
}

void SampleBuffer::mix(const SampleBuffer& other, float gain) {
    const std::size_t count = std::min(samples_.size(), other.samples_.size());
    for (std::size_t i = 0; i < count; ++i) samples_[i] += other.samples_[i] * gain;
}

void SampleBuffer::master(float drive, float peak) {
    float loudest = 0.0f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // A silent buffer stays as it is, which avoids dividing by zero below.
    if (loudest <= 0.0f) return;
    // Full scale first, so that the drive alone decides how much the peaks are rounded off.
    const float scale = peak / std::tanh(drive);
    // The loudest sample becomes tanh(drive) * scale, which is exactly the peak.
    for (float& sample : samples_) sample = std::tanh(sample / loudest * drive) * scale;
}

}  // namespace tools
