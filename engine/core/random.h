#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's one seedable generator: with the same seed a run draws the same numbers.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
    void seed(std::uint64_t value) { generator_.seed(value); }

    // An integer in [minimum, maximumExclusive); answers minimum for an empty range.
    int range(int minimum, int maximumExclusive);
    // A float in [minimum, maximum].
    float range(float minimum, float maximum);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
