#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

// Interleaved float samples being mixed. A looping buffer wraps what runs past its end round to
// its start, so a note that sounds across the loop point is heard there without a seam.
class SampleBuffer {
public:
    enum class Ends { Cut, Wrap };

    SampleBuffer(int sampleRate, int channels, double seconds, Ends ends);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    const std::vector<float>& samples() const { return samples_; }

    // Frame index of a time in seconds from the buffer's start.
    std::int64_t frameAt(double seconds) const;
    void add(std::int64_t frame, int channel, float value);
    float at(std::int64_t frame, int channel) const;
    // Adds another buffer of the same shape, scaled.
    void mix(const SampleBuffer& other, float gain);
    // Scales the loudest sample to `peak`, rounding the peaks off on the way: a drive near 0
    // leaves the sound clean, 1 rounds it gently, 2 and more make it gritty.
    void master(float drive, float peak);

private:
    std::size_t indexOf(std::int64_t frame, int channel) const;

    int sampleRate_;
    int channels_;
    std::int64_t frames_;
    Ends ends_;
    std::vector<float> samples_;
};

}  // namespace tools
