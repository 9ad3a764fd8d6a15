#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tools {

struct Point {
    float x;
    float y;
};

struct Paint {
    float r, g, b, a;
};

// A square RGBA picture drawn in unit coordinates: (0, 0) is the top-left corner, (1, 1) the
// bottom-right one, whatever the size in pixels, so one drawing serves every icon size.
// Edges are smoothed by sampling each pixel on a grid and covering it in proportion.
class Canvas {
public:
    using Shape = std::function<bool(Point)>;

    explicit Canvas(int side);

    int side() const { return side_; }
    // Paints `paint` over the part of the picture inside `shape`, within the box from `low` to `high`.
    void fill(const Shape& shape, Point low, Point high, const Paint& paint);
    // The same, with a paint that changes over the picture.
    void fill(const Shape& shape, Point low, Point high, const std::function<Paint(Point)>& paint);
    // Eight bits a channel, rows from the top; alpha not premultiplied.
    std::vector<std::uint8_t> pixels() const;

private:
    int side_;
    std::vector<float> rgba_;  // premultiplied
};

}  // namespace tools
