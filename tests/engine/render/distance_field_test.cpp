#include "engine/render/distance_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A disc of radius 10 rasterised with anti-aliased edges (coverage by 4 × 4 samples a pixel).
std::vector<std::uint8_t> disc(int side, float radius) {
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(side) * side);
    const float centre = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += std::hypot(x + (sx + 0.5f) / 4 - centre, y + (sy + 0.5f) / 4 - centre) < radius;
            coverage[static_cast<std::size_t>(y) * side + x] = static_cast<std::uint8_t>(hits * 255 / 16);
        }
    }
    return coverage;
}

// Every pixel reads its true distance to the circle, clamped to the reach that a byte holds. The
// outline is placed within its pixels from their coverage alone, which is good to a few tenths of
// a pixel (a pixel off would show as dents in large text).
TEST(DistanceField, MeasuresEveryPixelToTheOutline) {
    constexpr int kSide = 40;
    constexpr float kRadius = 10, kSteps = 16;
    const std::vector<std::uint8_t> field = DistanceField::fromCoverage(disc(kSide, kRadius), kSide, kSide, 128, kSteps);
    ASSERT_EQ(field.size(), static_cast<std::size_t>(kSide * kSide));
    float worst = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float truth = kRadius - std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f);
            const float expected = std::clamp(128 + truth * kSteps, 0.0f, 255.0f);
            worst = std::max(worst, std::abs(field[static_cast<std::size_t>(y) * kSide + x] - expected) / kSteps);
        }
    }
    EXPECT_LT(worst, 0.4f) << "pixels of distance";
}

TEST(DistanceField, EdgeCases) {
    EXPECT_TRUE(DistanceField::fromCoverage({}, 0, 0, 128, 16).empty());
    const std::vector<std::uint8_t> tooShort(3, 255);
    EXPECT_TRUE(DistanceField::fromCoverage(tooShort, 2, 2, 128, 16).empty()) << "never read past the bitmap";
    // Nothing covered, or everything: no outline, so every pixel lies far outside, or far inside.
    for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{255}}) {
        const std::vector<std::uint8_t> flat(16, value);
        const std::vector<std::uint8_t> field = DistanceField::fromCoverage(flat, 4, 4, 128, 16);
        EXPECT_TRUE(std::all_of(field.begin(), field.end(), [&](std::uint8_t v) { return v == value; }));
    }
}

}  // namespace
}  // namespace engine
