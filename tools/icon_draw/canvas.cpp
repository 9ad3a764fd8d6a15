/*
 * Paints shapes onto a grid of float pixels and converts the result to bytes. Each fill blends
 * over what is already there, so the order of calls decides what lies on top. Colours are held
 * multiplied by alpha while painting and divided again in pixels().
 */
#include "tools/icon_draw/canvas.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {
// Samples per pixel along each axis.
constexpr int kGrid = 4;

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// Starts at zero in every channel, which is fully transparent.
Canvas::Canvas(int side) : side_(side), rgba_(static_cast<std::size_t>(side) * side * 4, 0.0f) {}

void Canvas::fill(const Shape& shape, Point low, Point high, const Paint& paint) {
    fill(shape, low, high, [&paint](Point) { return paint; });
}

void Canvas::fill(const Shape& shape, Point low, Point high, const std::function<Paint(Point)>& paint) {
    const auto pixelOf = [this](float unit) { return std::clamp(static_cast<int>(unit * side_), 0, side_); };
    // The right edge is exclusive, hence the 1 added: on a side of 64, high.x 0.5 gives 33, so
    // column 32 is still sampled. At 1.0 the minimum holds it at 64.
    const int left = pixelOf(low.x), right = std::min(side_, pixelOf(high.x) + 1);
    const int top = pixelOf(low.y), bottom = std::min(side_, pixelOf(high.y) + 1);
    const float step = 1.0f / (static_cast<float>(side_) * kGrid);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kGrid; ++sy)
                for (int sx = 0; sx < kGrid; ++sx)
                    inside += shape({(static_cast<float>(x * kGrid + sx) + 0.5f) * step,
                                     (static_cast<float>(y * kGrid + sy) + 0.5f) * step});
            // Skips the paint function, which is called just once per touched pixel, at its
            // centre.
            if (inside == 0) continue;
            const Point centre{(static_cast<float>(x) + 0.5f) / side_, (static_cast<float>(y) + 0.5f) / side_};
            const Paint colour = paint(centre);
            // Coverage scales the alpha: 8 of 16 samples inside with an opaque paint give 0.5.
            const float alpha = colour.a * static_cast<float>(inside) / (kGrid * kGrid);
            float* pixel = &rgba_[(static_cast<std::size_t>(y) * side_ + x) * 4];
            pixel[0] = colour.r * alpha + pixel[0] * (1 - alpha);
            pixel[1] = colour.g * alpha + pixel[1] * (1 - alpha);
            pixel[2] = colour.b * alpha + pixel[2] * (1 - alpha);
            pixel[3] = alpha + pixel[3] * (1 - alpha);
        }
    }
}

std::vector<std::uint8_t> Canvas::pixels() const {
    std::vector<std::uint8_t> bytes(rgba_.size());
    for (std::size_t at = 0; at < rgba_.size(); at += 4) {
        const float alpha = rgba_[at + 3];
        // An opaque red at half coverage is stored as 0.5 with alpha 0.5 and comes out as 255 with
        // alpha 128. Zero alpha gives black, avoiding a division by zero.
        for (int channel = 0; channel < 3; ++channel)
            bytes[at + channel] = toByte(alpha > 0 ? rgba_[at + channel] / alpha : 0.0f);
        bytes[at + 3] = toByte(alpha);
    }
    return bytes;
}

}  // namespace tools
