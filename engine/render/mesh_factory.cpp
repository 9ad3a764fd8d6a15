/*
 * Builds the scenes' shapes in code, each call returning a new mesh. Boxes and wedges are written
 * into a MeshBuilder by helpers that take the builder, a size and a colour, so ship() can pass
 * either helper to one lambda and join the placed parts. track() writes the builder's buffers
 * directly, because its rings share vertices along the length. Winding matters throughout: a face
 * whose corners run the wrong way shows towards the opposite side.
 */
#include "engine/render/mesh_factory.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

// Six separate faces make 24 vertices and 36 indices. The two half sizes given to face() go along
// normal × up and along up, which is why the x sides take half.z first.
void addBox(MeshBuilder& builder, Vec3 size, Color color) {
    const Vec3 half = size * 0.5f;
    builder.face({0, 0, -half.z}, {0, 0, -1}, {0, 1, 0}, {half.x, half.y}, color);
    builder.face({0, 0, half.z}, {0, 0, 1}, {0, 1, 0}, {half.x, half.y}, color);
    builder.face({-half.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {half.z, half.y}, color);
    builder.face({half.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, {half.z, half.y}, color);
    // The top and bottom need an `up` along z, since y is parallel to their normals and would give
    // a zero cross product.
    builder.face({0, half.y, 0}, {0, 1, 0}, {0, 0, 1}, {half.x, half.z}, color);
    builder.face({0, -half.y, 0}, {0, -1, 0}, {0, 0, -1}, {half.x, half.z}, color);
}

// Orders a quad's corners so that it shows towards `towards`.
void addQuadFacing(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 towards, Color color) {
    // A negative dot product means the given order shows the back, and reversing it flips the
    // normal. The reversal also moves the default texture coordinates: (0, 0) then belongs to d
    // rather than a.
    if (glm::dot(glm::cross(b - a, c - a), towards) >= 0)
        builder.quad(a, b, c, d, color);
    else
        builder.quad(d, c, b, a, color);
}

void addTriangleFacing(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 towards, Color color) {
    if (glm::dot(glm::cross(b - a, c - a), towards) >= 0)
        builder.triangle(a, b, c, color);
    else
        builder.triangle(c, b, a, color);
}

void addWedge(MeshBuilder& builder, Vec3 size, Color color) {
    const Vec3 h = size * 0.5f;
    const Vec3 frontLeft{-h.x, -h.y, -h.z}, frontRight{h.x, -h.y, -h.z};
    const Vec3 backLeftLow{-h.x, -h.y, h.z}, backRightLow{h.x, -h.y, h.z};
    const Vec3 backLeftHigh{-h.x, h.y, h.z}, backRightHigh{h.x, h.y, h.z};
    addQuadFacing(builder, frontLeft, frontRight, backRightLow, backLeftLow, {0, -1, 0}, color);
    addQuadFacing(builder, backLeftLow, backRightLow, backRightHigh, backLeftHigh, {0, 0, 1}, color);
    // The slope rises by size.y over size.z, so (0, size.z, -size.y) is perpendicular to it and
    // points up and forwards. A size of (1, 1, 2) gives (0, 2, -1).
    addQuadFacing(builder, frontLeft, backLeftHigh, backRightHigh, frontRight, {0, size.z, -size.y}, color);
    addTriangleFacing(builder, frontLeft, backLeftLow, backLeftHigh, {-1, 0, 0}, color);
    addTriangleFacing(builder, frontRight, backRightHigh, backRightLow, {1, 0, 0}, color);
}

// Turns the part about its own centre first and then moves it; the other order would swing the
// position round the origin.
Mat4 placed(Vec3 position, Vec3 eulerDegrees = Vec3(0)) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(Math::fromEuler(eulerDegrees));
}

}  // namespace

MeshRef MeshFactory::box(Vec3 size, Color color) {
    MeshBuilder builder;
    addBox(builder, size, color);
    return builder.build("box");
}

MeshRef MeshFactory::wedge(Vec3 size, Color color) {
    MeshBuilder builder;
    addWedge(builder, size, color);
    return builder.build("wedge");
}

MeshRef MeshFactory::quad(Vec2 size, Color color) {
    MeshBuilder builder;
    builder.face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, size * 0.5f, color);
    return builder.build("quad");
}

MeshRef MeshFactory::track(const TrackShape& shape) {
    const int sides = std::max(shape.sides, 3);
    // Rounding up keeps the rings no further apart than asked, and the step is then refitted to
    // end at `length`. Length 10 with spacing 4 gives 3 rings of about 3.33. The lower limits
    // avoid a division by zero.
    const int rings = std::max(1, static_cast<int>(std::ceil(shape.length / std::max(shape.ringSpacing, 0.01f))));
    const float step = shape.length / static_cast<float>(rings);
    const float vPerUnit = 1.0f / std::max(shape.textureLength, 0.01f);
    MeshBuilder builder;
    auto& vertices = builder.vertices();
    auto& indices = builder.indices();
    // The default shape has 16 sides and 50 rings: 16 × 51 × 2 = 1632 vertices and 16 × 50 × 6 =
    // 4800 indices.
    vertices.reserve(static_cast<std::size_t>(sides) * (rings + 1) * 2);
    indices.reserve(static_cast<std::size_t>(sides) * rings * 6);
    for (int side = 0; side < sides; ++side) {
        const float from = 2 * Math::kPi * static_cast<float>(side) / static_cast<float>(sides);
        const float to = 2 * Math::kPi * static_cast<float>(side + 1) / static_cast<float>(sides);
        const Vec3 edgeA(std::cos(from) * shape.radius, std::sin(from) * shape.radius, 0);
        const Vec3 edgeB(std::cos(to) * shape.radius, std::sin(to) * shape.radius, 0);
        const float middle = (from + to) * 0.5f;
        const Vec3 outward(std::cos(middle), std::sin(middle), 0);
        const Vec3 normal = shape.inside ? -outward : outward;
        // An odd number of sides puts two equal stripes next to each other where the last side
        // meets the first.
        const Color color = side % 2 == 0 ? shape.stripe : shape.otherStripe;
        // Each side starts its own vertices, because normal, colour and u differ from its
        // neighbour's at the shared edge.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int ring = 0; ring <= rings; ++ring) {
            const float z = step * static_cast<float>(ring);
            vertices.push_back({edgeA + Vec3(0, 0, z), normal, {0, z * vPerUnit}, color});
            vertices.push_back({edgeB + Vec3(0, 0, z), normal, {1, z * vPerUnit}, color});
        }
        // Corners a (edge A, near), b (edge A, far), c (edge B, far), d (edge B, near) run
        // clockwise for a viewer on the normal's side when (b - a) × (c - a) points along it.
        const Vec3 ab(0, 0, step), ac = edgeB - edgeA + Vec3(0, 0, step);
        // One test serves the whole side, as its rings differ only in z.
        const bool clockwise = glm::dot(glm::cross(ab, ac), normal) >= 0;
        for (int ring = 0; ring < rings; ++ring) {
            // Each ring adds an edge A and edge B vertex, so the next ring lies two further on:
            // with first = 0, ring 1 uses a = 2, d = 3, b = 4, c = 5.
            const std::uint32_t a = first + ring * 2, d = a + 1, b = a + 2, c = a + 3;
            if (clockwise)
                indices.insert(indices.end(), {a, b, c, a, c, d});
            else
                indices.insert(indices.end(), {a, c, b, a, d, c});
        }
    }
    return builder.build("track");
}

MeshRef MeshFactory::ship(Color body, Color accent) {
    MeshBuilder builder;
    const Color dark{0.18f, 0.2f, 0.26f, 1};
    const Color glow{0.4f, 0.85f, 1.0f, 1};
    MeshBuilder part;
    // build() empties `part`, so each call appends just the new shape and the builder can serve
    // them all.
    auto add = [&](void (*shape)(MeshBuilder&, Vec3, Color), Vec3 size, Color color, const Mat4& placement) {
        shape(part, size, color);
        builder.append(*part.build("part"), placement);
    };
    add(addBox, {0.5f, 0.3f, 1.4f}, body, placed({0, 0, -0.1f}));             // hull
    // The half turn about y brings the wedge's high end to the back. It spans z 0.5 to 1.3 and the
    // hull ends at 0.6, so the two overlap without a gap.
    add(addWedge, {0.5f, 0.3f, 0.8f}, body, placed({0, 0, 0.9f}, {0, 180, 0}));  // nose, sloping forward
    add(addWedge, {0.3f, 0.18f, 0.5f}, glow, placed({0, 0.24f, 0.25f}, {0, 180, 0}));  // canopy
    add(addBox, {1.6f, 0.06f, 0.6f}, accent, placed({0, -0.05f, -0.35f}));     // wings
    add(addBox, {0.08f, 0.4f, 0.45f}, accent, placed({0.75f, 0.12f, -0.45f})); // wing-tip fins
    add(addBox, {0.08f, 0.4f, 0.45f}, accent, placed({-0.75f, 0.12f, -0.45f}));
    add(addBox, {0.22f, 0.22f, 0.4f}, dark, placed({0.2f, 0, -0.85f}));        // engines
    add(addBox, {0.22f, 0.22f, 0.4f}, dark, placed({-0.2f, 0, -0.85f}));
    // Reaches back to z -1.085, past the engine's end at -1.05, so the two rear faces do not
    // coincide.
    add(addBox, {0.16f, 0.16f, 0.05f}, glow, placed({0.2f, 0, -1.06f}));       // exhaust glow
    add(addBox, {0.16f, 0.16f, 0.05f}, glow, placed({-0.2f, 0, -1.06f}));
    return builder.build("ship");
}

}  // namespace engine
