/*
 * Gathers vertices and indices in two growing buffers until build() moves them into a mesh. Each
 * face gets vertices of its own, so neighbours never share a normal and edges stay hard. Indices
 * count from the buffer's size before the face was added, which lets faces and whole meshes follow
 * one another in any order.
 */
#include "engine/render/mesh_builder.h"

namespace engine {

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
    // Swapping two corners turns the normal round. The corners must not lie on one line, or the
    // cross product is zero and has no direction.
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({a, normal, uvA, color});
    vertices_.push_back({b, normal, uvB, color});
    vertices_.push_back({c, normal, uvC, color});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    quad(a, b, c, d, color, {0, 0}, {0, 1}, {1, 1}, {1, 0});
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD) {
    // Only a, b and c decide the normal, so d should lie in their plane.
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({a, normal, uvA, color});
    vertices_.push_back({b, normal, uvB, color});
    vertices_.push_back({c, normal, uvC, color});
    vertices_.push_back({d, normal, uvD, color});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::face(Vec3 center, Vec3 normal, Vec3 up, Vec2 halfSize, Color color) {
    // With right = normal × up, the corners bottom-left, top-left, top-right, bottom-right run
    // clockwise for a viewer on the normal's side.
    const Vec3 right = glm::cross(normal, up) * halfSize.x;
    // Both axes are scaled by half sizes, so `normal` and `up` must be perpendicular unit vectors
    // for the rectangle to measure twice halfSize.
    const Vec3 top = up * halfSize.y;
    quad(center - right - top, center - right + top, center + right + top, center + right - top, color);
}

void MeshBuilder::append(const Mesh& mesh, const Mat4& placement, Color tint) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before normalising. The placement must be invertible.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex vertex : mesh.vertices()) {
        vertex.position = Vec3(placement * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(normals * vertex.normal);
        vertex.color *= tint;
        vertices_.push_back(vertex);
    }
    for (const std::uint32_t index : mesh.indices()) indices_.push_back(base + index);
}

MeshRef MeshBuilder::build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name), std::move(vertices_), std::move(indices_));
    // A moved-from vector has no promised contents; clearing makes the builder ready for another
    // mesh.
    vertices_.clear();
    indices_.clear();
    return mesh;
}

}  // namespace engine
