#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Turns an anti-aliased coverage bitmap (a glyph rasterised at its bake size) into a signed
// distance field of the same size: each pixel's distance to the outline, `onEdge` on it, rising
// by `stepsPerPixel` for each pixel inside and falling outside, clamped to a byte. Pixels of
// partial coverage place the outline within their pixel; every other pixel measures to the
// nearest of those points, found by sweeping the bitmap twice, so the cost grows with the pixels only.
class DistanceField {
public:
    static std::vector<std::uint8_t> fromCoverage(std::span<const std::uint8_t> coverage, int width, int height,
                                                  std::uint8_t onEdge, float stepsPerPixel);
};

}  // namespace engine
