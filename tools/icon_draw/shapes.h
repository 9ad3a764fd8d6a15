#pragma once
#include <vector>

#include "tools/icon_draw/canvas.h"

namespace tools {

// The shapes the icon is built from, in unit coordinates.
class Shapes {
public:
    // Any simple polygon, by the even-odd rule.
    static Canvas::Shape polygon(std::vector<Point> corners);
    static Canvas::Shape circle(Point centre, float radius);
    static Canvas::Shape roundedSquare(float inset, float cornerRadius);
};

}  // namespace tools
