#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

// Collects flat-shaded faces into one indexed mesh. Corners are given clockwise as seen from the
// side the face shows (the renderer's front faces); the normal follows from that order.
class MeshBuilder {
public:
    void triangle(Vec3 a, Vec3 b, Vec3 c, Color color = Color(1), Vec2 uvA = {0, 0}, Vec2 uvB = {0, 1},
                  Vec2 uvC = {1, 1});
    // Corners in order: a, b, c, d around the quad; texture coordinates (0,0) (0,1) (1,1) (1,0)
    // unless given.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = Color(1));
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD);
    // A rectangle around a centre that shows towards `normal`, its `up` side along `up`.
    void face(Vec3 center, Vec3 normal, Vec3 up, Vec2 halfSize, Color color = Color(1));
    // Adds another mesh placed by a transform matrix (normals follow it).
    void append(const Mesh& mesh, const Mat4& placement, Color tint = Color(1));

    std::vector<Vertex>& vertices() { return vertices_; }
    std::vector<std::uint32_t>& indices() { return indices_; }
    MeshRef build(std::string name);

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
