#pragma once
#include <cstdint>

namespace tools {

// White noise in [-1, 1) from a fixed seed: the generated sounds come out the same on every build.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed | 1) {}

    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 23) - 1.0f;
    }

private:
    std::uint64_t state_;
};

}  // namespace tools
