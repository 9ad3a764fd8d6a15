#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace tools {

// One cycle of a tone built from harmonics (the first is the fundamental), read back with linear
// interpolation. Long, many-voiced chords would otherwise spend the generator's time in sin().
class Wavetable {
public:
    template <std::size_t Count>
    explicit Wavetable(const std::array<double, Count>& harmonics) {
        for (std::size_t i = 0; i < kSize; ++i) {
            const double phase = 2.0 * std::numbers::pi * static_cast<double>(i) / kSize;
            double value = 0;
            int number = 1;
            for (const double level : harmonics) value += level * std::sin(number++ * phase);
            table_[i] = value;
        }
        table_[kSize] = table_[0];
    }

    // The tone after this many cycles.
    double at(double cycles) const {
        const double position = (cycles - std::floor(cycles)) * kSize;
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        return table_[index] + (table_[index + 1] - table_[index]) * fraction;
    }

private:
    static constexpr std::size_t kSize = 4096;
    std::array<double, kSize + 1> table_{};
};

}  // namespace tools
