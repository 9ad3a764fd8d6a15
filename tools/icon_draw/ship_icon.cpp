/*
 * Paints the icon back to front on one square canvas: sky, then track, then ship, so the order of
 * the calls is the order of depth. Shapes are given in unit coordinates with y growing downwards;
 * the ship's corners start in mesh units and pass through onShip first. Sky and track are confined
 * to the same rounded frame, while the ship is not clipped and stays inside it by its size alone.
 */
#include "tools/icon_draw/ship_icon.h"

#include <cmath>

#include "tools/icon_draw/shapes.h"

namespace tools {

namespace {

// The ship's colours in the game: a light hull, orange wings and fins, cyan canopy and exhausts.
constexpr Paint kHull{0.9f, 0.92f, 0.95f, 1};
constexpr Paint kAccent{0.95f, 0.35f, 0.15f, 1};
constexpr Paint kFin{0.78f, 0.26f, 0.1f, 1};
constexpr Paint kDark{0.18f, 0.2f, 0.26f, 1};
constexpr Paint kGlow{0.4f, 0.85f, 1.0f, 1};
// The glow's colour at 35% opacity, so the wide circle tints the track instead of hiding it.
constexpr Paint kHalo{0.4f, 0.85f, 1.0f, 0.35f};
constexpr Paint kTrack{0.16f, 0.2f, 0.34f, 1};
constexpr Paint kStripe{0.24f, 0.3f, 0.5f, 1};
constexpr Paint kTrackEdge{0.45f, 0.75f, 1.0f, 1};

// The icon's frame: a rounded square a little inside the picture, as launchers expect.
constexpr float kInset = 0.04f;
constexpr float kCorner = 0.18f;
// Where the track meets the horizon.
constexpr Point kVanishing{0.5f, 0.12f};

// Mesh units (x right, z forward) to the picture, the ship a little below the centre.
constexpr float kShipScale = 0.21f;
// z is subtracted because the picture's y grows downwards: the nose at z 1.35 lands at y 0.2665,
// the exhausts at z -1.1 at y 0.781.
Point onShip(float x, float z) { return {0.5f + x * kShipScale, 0.55f - z * kShipScale}; }

// The y of a mesh corner holds the mesh's z.
std::vector<Point> shipPolygon(std::initializer_list<Point> meshCorners) {
    std::vector<Point> corners;
    for (const Point& corner : meshCorners) corners.push_back(onShip(corner.x, corner.y));
    return corners;
}

void shipPart(Canvas& canvas, std::initializer_list<Point> meshCorners, const Paint& paint) {
    canvas.fill(Shapes::polygon(shipPolygon(meshCorners)), {0, 0}, {1, 1}, paint);
}

// x and z are the rectangle's centre; width runs across the ship and length along it.
void shipRectangle(Canvas& canvas, float x, float z, float width, float length, const Paint& paint) {
    shipPart(canvas,
             {{x - width / 2, z - length / 2}, {x + width / 2, z - length / 2}, {x + width / 2, z + length / 2},
              {x - width / 2, z + length / 2}},
             paint);
}

// Builds the frame once and moves the shape into the returned closure, which therefore outlives
// this call. The frame is tested first, so points outside it never reach the inner shape.
Canvas::Shape inFrame(Canvas::Shape shape) {
    return [frame = Shapes::roundedSquare(kInset, kCorner), shape = std::move(shape)](Point p) {
        return frame(p) && shape(p);
    };
}

void drawSky(Canvas& canvas) {
    canvas.fill(Shapes::roundedSquare(kInset, kCorner), {0, 0}, {1, 1}, [](Point p) {
        // Deep blue at the horizon's glow, darker towards the corners.
        const float glow = std::exp(-8.0f * ((p.x - 0.5f) * (p.x - 0.5f) + (p.y - 0.15f) * (p.y - 0.15f)));
        // With glow at 1 the colour is (0.2, 0.23, 0.44). At the bottom corner (0, 1) glow is
        // exp(-7.78), about 0.0004, which leaves the base colour.
        return Paint{0.04f + 0.16f * glow, 0.05f + 0.18f * glow, 0.14f + 0.3f * glow, 1};
    });
}

// The track runs from the bottom edge to the horizon, cut into bands that narrow with distance.
void drawTrack(Canvas& canvas) {
    const float nearLeft = 0.06f, nearRight = 0.94f;
    // Both edges move in a straight line to the vanishing point: the left one goes from x 0.06 to
    // 0.1832 at along 0.28, and to 0.5 at along 1.
    const auto edgeAt = [&](float along, float near) { return near + (kVanishing.x - near) * along; };
    const auto heightAt = [](float along) { return 1.0f + (kVanishing.y - 1.0f) * along; };
    float along = 0.0f;
    // Each band takes 28% of the distance that is left, so along runs 0.28, 0.4816 and so on, and
    // never reaches 1. The limit of 0.98 ends the loop after 12 bands.
    for (int band = 0; along < 0.98f; ++band) {
        const float next = along + (1.0f - along) * 0.28f;
        canvas.fill(inFrame(Shapes::polygon({{edgeAt(along, nearLeft), heightAt(along)},
                                             {edgeAt(along, nearRight), heightAt(along)},
                                             {edgeAt(next, nearRight), heightAt(next)},
                                             {edgeAt(next, nearLeft), heightAt(next)}})),
                    {0, 0}, {1, 1}, band % 2 == 0 ? kTrack : kStripe);
        along = next;
    }
    // Drawn after the bands to lie over their ends. Each line tapers from 0.024 wide at the bottom
    // to 0.004 at the horizon.
    for (const float near : {nearLeft, nearRight}) {
        const float side = near < 0.5f ? -1.0f : 1.0f;
        canvas.fill(inFrame(Shapes::polygon({{near - side * 0.012f, 1.0f},
                                             {near + side * 0.012f, 1.0f},
                                             {kVanishing.x + side * 0.002f, kVanishing.y},
                                             {kVanishing.x - side * 0.002f, kVanishing.y}})),
                    {0, 0}, {1, 1}, kTrackEdge);
    }
}

void drawShip(Canvas& canvas) {
    // The halos come first, so the engines drawn later cover their inner part.
    for (const float x : {-0.2f, 0.2f}) {
        const Point exhaust = onShip(x, -1.1f);
        canvas.fill(Shapes::circle(exhaust, 0.07f), {0, 0}, {1, 1}, kHalo);
    }
    // One outline spans both wings; its middle disappears under the hull.
    shipPart(canvas, {{-0.85f, -0.7f}, {-0.85f, -0.42f}, {-0.2f, 0.2f}, {0.2f, 0.2f}, {0.85f, -0.42f}, {0.85f, -0.7f}},
             kAccent);
    for (const float x : {-0.78f, 0.78f}) shipRectangle(canvas, x, -0.5f, 0.12f, 0.55f, kFin);
    // An engine reaches from 0.08 to 0.32 off the centre line and the hull to 0.27, so the hull,
    // drawn later, leaves a thin dark strip showing beside it.
    for (const float x : {-0.2f, 0.2f}) {
        shipRectangle(canvas, x, -0.85f, 0.24f, 0.42f, kDark);
        canvas.fill(Shapes::circle(onShip(x, -1.08f), 0.025f), {0, 0}, {1, 1}, kGlow);
    }
    shipPart(canvas, {{-0.27f, -0.8f}, {0.27f, -0.8f}, {0.27f, 0.5f}, {0.0f, 1.35f}, {-0.27f, 0.5f}}, kHull);
    shipPart(canvas, {{-0.14f, -0.05f}, {0.14f, -0.05f}, {0.14f, 0.35f}, {0.0f, 0.75f}, {-0.14f, 0.35f}}, kGlow);
}

}  // namespace

Canvas ShipIcon::draw(int side) {
    Canvas canvas(side);
    drawSky(canvas);
    drawTrack(canvas);
    drawShip(canvas);
    return canvas;
}

}  // namespace tools
