#pragma once
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

// The long tube of the track: a prism with many sides along +z from z = 0 to `length`, cut into
// rings so the bending shader has vertices to bend all along it. Sides alternate between two
// colours (stripes); texture coordinates run u 0..1 across each side (lane marks sit at its
// edges) and v along the length, one unit per `textureLength`.
struct TrackShape {
    int sides = 16;
    float radius = 6;
    float length = 200;
    float ringSpacing = 4;
    bool inside = true;  // faces seen from inside the tube, else from outside
    Color stripe{0.85f, 0.87f, 0.92f, 1};
    Color otherStripe{0.55f, 0.6f, 0.72f, 1};
    float textureLength = 8;
};

// Procedural meshes for the scenes. Boxes, wedges and quads are centred on the origin.
class MeshFactory {
public:
    static MeshRef box(Vec3 size, Color color = Color(1));
    // A ramp: flat bottom, full height at +z, sloping down to the bottom edge at -z.
    static MeshRef wedge(Vec3 size, Color color = Color(1));
    // In the x-y plane, facing -z (towards a camera that looks along +z).
    static MeshRef quad(Vec2 size, Color color = Color(1));
    static MeshRef track(const TrackShape& shape);
    // A small ship pointing along +z, about 1.6 wide and 2.2 long, built from boxes and wedges.
    static MeshRef ship(Color body = {0.9f, 0.92f, 0.95f, 1}, Color accent = {0.95f, 0.35f, 0.15f, 1});
};

}  // namespace engine
