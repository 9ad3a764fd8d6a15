/*
 * Makes the tests that Canvas samples: each function returns a callable that holds its own copy of
 * the measurements and says whether a point in unit coordinates is inside.
 */
#include "tools/icon_draw/shapes.h"

#include <algorithm>
#include <cmath>

namespace tools {

Canvas::Shape Shapes::polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](Point p) {
        bool inside = false;
        // Each edge crossed to the right of the point flips the answer; j starts at the last
        // corner to close the outline.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i], b = corners[j];
            // The first test also ensures that the edge is not level, so the division is never by
            // zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

Canvas::Shape Shapes::circle(Point centre, float radius) {
    return [=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; };
}

Canvas::Shape Shapes::roundedSquare(float inset, float cornerRadius) {
    return [=](Point p) {
        // Distance outside the square shrunk by the corner radius, measured from its centre lines.
        const float dx = std::max(std::abs(p.x - 0.5f) - (0.5f - inset - cornerRadius), 0.0f);
        const float dy = std::max(std::abs(p.y - 0.5f) - (0.5f - inset - cornerRadius), 0.0f);
        // With inset 0.1 and radius 0.2, the point (0.85, 0.85) passes the straight edges, but
        // 0.15² + 0.15² = 0.045 exceeds 0.04, so the corner is cut.
        return std::abs(p.x - 0.5f) <= 0.5f - inset && std::abs(p.y - 0.5f) <= 0.5f - inset &&
               dx * dx + dy * dy <= cornerRadius * cornerRadius;
    };
}

}  // namespace tools
