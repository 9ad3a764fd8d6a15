#include "engine/core/random.h"

namespace engine {

int Random::range(int minimum, int maximumExclusive) {
    if (maximumExclusive <= minimum) return minimum;
    // Drawn by hand rather than with std::uniform_int_distribution so that the sequence is the
    // same on every standard library.
    const std::uint64_t span = static_cast<std::uint64_t>(maximumExclusive) - static_cast<std::uint64_t>(minimum);
    return minimum + static_cast<int>(generator_() % span);
}

float Random::range(float minimum, float maximum) {
    const double unit = static_cast<double>(generator_() >> 11) * (1.0 / 9007199254740992.0);
    return minimum + static_cast<float>(unit) * (maximum - minimum);
}

}  // namespace engine
