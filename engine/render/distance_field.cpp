/*
 * Converts coverage bytes to distance bytes in three passes over one shared grid of seeds. Seeding
 * stores a sub-pixel outline point in each outline pixel, sweeping copies those points from
 * neighbour to neighbour, and the last pass turns each pixel's distance to its stored point into a
 * byte. Sweeping only spreads seeds already there, so the order is fixed.
 */
#include "engine/render/distance_field.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Where the outline crosses an outline pixel, or nowhere yet.
struct Seed {
    float x = 0, y = 0;
    bool found = false;
};

class Sweeper {
public:
    Sweeper(std::span<const std::uint8_t> coverage, int width, int height)
        : coverage_(coverage), width_(width), height_(height), nearest_(coverage.size()) {}

    // The outline runs through pixels of partial coverage, and between a covered pixel and an
    // empty one next to it.
    void seed() {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (onOutline(x, y)) nearest_[index(x, y)] = outlinePoint(x, y);
    }

    // Each pixel takes its neighbours' nearest seeds as candidates: forwards with the pixels
    // above and to the left, then backwards with those below and to the right.
    void sweep() {
        constexpr std::array<std::array<int, 2>, 4> before{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}}};
        constexpr std::array<std::array<int, 2>, 4> after{{{1, 1}, {0, 1}, {-1, 1}, {1, 0}}};
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) improve(x, y, before);
            // Carries seeds leftwards before the next row reads this one: a seed at x = 5 reaches
            // x = 4 of its own row here, since the pass before looks only left and at the row
            // above.
            for (int x = width_ - 1; x >= 0; --x) improve(x, y, std::array<std::array<int, 2>, 1>{{{1, 0}}});
        }
        for (int y = height_ - 1; y >= 0; --y) {
            for (int x = width_ - 1; x >= 0; --x) improve(x, y, after);
            for (int x = 0; x < width_; ++x) improve(x, y, std::array<std::array<int, 2>, 1>{{{-1, 0}}});
        }
    }

    // Positive inside.
    float signedDistance(int x, int y) const {
        const Seed& seed = nearest_[index(x, y)];
        // Without a seed the whole bitmap is covered or the whole bitmap is empty.
        if (!seed.found) return covered(x, y) ? 1e6f : -1e6f;
        const float apart = std::sqrt(squared(x, y, seed));
        return covered(x, y) ? apart : -apart;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    float value(int x, int y) const { return coverage_[index(x, y)] / 255.0f; }
    bool covered(int x, int y) const { return value(x, y) >= 0.5f; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    bool onOutline(int x, int y) const {
        const float c = value(x, y);
        if (c > 0 && c < 1) return true;
        // Neighbours beyond the bitmap are skipped, so a full pixel at the border is no outline
        // for that alone, though the gradient in outlinePoint reads outside as empty.
        for (const auto& [dx, dy] : std::array<std::array<int, 2>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}})
            if (inside(x + dx, y + dy) && (value(x + dx, y + dy) >= 0.5f) != (c >= 0.5f)) return true;
        return false;
    }

    float valueOrNone(int x, int y) const { return inside(x, y) ? value(x, y) : 0.0f; }

    // Coverage c puts the outline c - 0.5 pixels from the centre, outwards (against the way
    // coverage grows, which the pixels around tell).
    Seed outlinePoint(int x, int y) const {
        const auto at = [&](int dx, int dy) { return valueOrNone(x + dx, y + dy); };
        // Sobel differences point towards growing coverage; dividing by their length leaves only
        // the direction. With coverage 0.75 growing to the right, the point lies 0.25 pixels left
        // of the centre.
        const float gx = at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1);
        const float gy = at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1);
        const float length = std::sqrt(gx * gx + gy * gy);
        // A lone pixel has no gradient, so its point stays at the centre instead of dividing by
        // zero.
        const float along = length > 1e-6f ? (value(x, y) - 0.5f) / length : 0.0f;
        return {static_cast<float>(x) - gx * along, static_cast<float>(y) - gy * along, true};
    }

    template <class Offsets>
    void improve(int x, int y, const Offsets& offsets) {
        Seed& best = nearest_[index(x, y)];
        float bestDistance = best.found ? squared(x, y, best) : 0.0f;
        for (const auto& [dx, dy] : offsets) {
            if (!inside(x + dx, y + dy)) continue;
            const Seed& candidate = nearest_[index(x + dx, y + dy)];
            if (!candidate.found) continue;
            // Measured to the copied point itself, not added up step by step; squares are enough
            // to compare.
            const float distance = squared(x, y, candidate);
            if (!best.found || distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    static float squared(int x, int y, const Seed& seed) {
        const float dx = static_cast<float>(x) - seed.x, dy = static_cast<float>(y) - seed.y;
        return dx * dx + dy * dy;
    }

    std::span<const std::uint8_t> coverage_;
    int width_, height_;
    std::vector<Seed> nearest_;
};

}  // namespace

std::vector<std::uint8_t> DistanceField::fromCoverage(std::span<const std::uint8_t> coverage, int width, int height,
                                                      std::uint8_t onEdge, float stepsPerPixel) {
    // Surplus coverage bytes are ignored; too few, or an empty size, give an empty field.
    if (width <= 0 || height <= 0 || coverage.size() < static_cast<std::size_t>(width) * height) return {};
    Sweeper sweeper(coverage, width, height);
    sweeper.seed();
    sweeper.sweep();
    std::vector<std::uint8_t> field(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float value = onEdge + sweeper.signedDistance(x, y) * stepsPerPixel;
            // With onEdge 128 and 20 steps per pixel, 3 pixels inside gives 188, 3 outside gives
            // 68, and 7 inside gives 268, clamped to 255. The clamp must precede the cast, which
            // is undefined for values a byte cannot hold.
            field[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
        }
    }
    return field;
}

}  // namespace engine
