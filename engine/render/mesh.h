#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};
};

// Indexed triangles. The renderer uploads it when first drawn and again when its version grows.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
        : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {}

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    void replace(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
        vertices_ = std::move(vertices);
        indices_ = std::move(indices);
        ++version_;
    }
    // Trades contents with the caller's buffers, so a mesh rebuilt every frame (particles) can
    // double-buffer without allocating once the buffers have grown.
    void swapContents(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
        vertices_.swap(vertices);
        indices_.swap(indices);
        ++version_;
    }
    std::uint64_t version() const { return version_; }

private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t version_ = 0;
};

using MeshRef = std::shared_ptr<Mesh>;

}  // namespace engine
