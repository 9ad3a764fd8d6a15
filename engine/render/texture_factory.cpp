/*
 * Fills four-byte-per-pixel buffers in memory and hands each over to a new shared Texture. A maker
 * picks a colour for every pixel, and put() writes it at a row-major pixel index, with channel()
 * turning each float into a byte. Sizes are raised to a working minimum before the buffer is
 * allocated.
 */
#include "engine/render/texture_factory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::uint8_t channel(float value) {
    // Clamping comes first, so that an out-of-range colour saturates instead of wrapping in the
    // byte: 0.55 gives 140, 1.5 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void put(std::vector<std::uint8_t>& pixels, std::size_t at, Color color) {
    for (int c = 0; c < 4; ++c) pixels[at * 4 + c] = channel(color[c]);
}

}  // namespace

TextureRef TextureFactory::solid(Color color) {
    std::vector<std::uint8_t> pixels(4);
    put(pixels, 0, color);
    auto texture = std::make_shared<Texture>("solid", 1, 1, std::move(pixels));
    texture->mipmaps = false;
    return texture;
}

TextureRef TextureFactory::laneMarks(int size, Color line, Color ground) {
    size = std::max(size, 8);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    const int edge = std::max(1, size / 24);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool edgeLine = x < edge || x >= size - edge;
            // At size 64 the dash is column 32 in rows 0 to 31; the empty lower half makes the gap
            // when the texture repeats.
            const bool dash = std::abs(x - size / 2) < std::max(1, size / 48) && y < size / 2;
            put(pixels, static_cast<std::size_t>(y) * size + x, edgeLine || dash ? line : ground);
        }
    }
    return std::make_shared<Texture>("lane marks", size, size, std::move(pixels));
}

TextureRef TextureFactory::checker(int size, int cells, Color a, Color b) {
    size = std::max(size, 1);
    // At most one cell per pixel, at least one cell. Uneven divisions vary the widths: 8 pixels in
    // 3 cells give 3, 3 and 2.
    cells = std::clamp(cells, 1, size);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            put(pixels, static_cast<std::size_t>(y) * size + x, ((x * cells / size + y * cells / size) % 2) ? b : a);
    auto texture = std::make_shared<Texture>("checker", size, size, std::move(pixels));
    texture->filter = Texture::Filter::Nearest;
    return texture;
}

}  // namespace engine
