#include "engine/render/gpu_mesh.h"

#include <algorithm>
#include <array>

#include "engine/core/heap_allocations.h"

namespace engine {
namespace {

const void* byteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

constexpr std::array<VertexAttribute, 4> kSceneLayout{{
    {0, 3, GL_FLOAT, false, offsetof(Vertex, position)},
    {1, 3, GL_FLOAT, false, offsetof(Vertex, normal)},
    {2, 2, GL_FLOAT, false, offsetof(Vertex, uv)},
    {3, 4, GL_FLOAT, false, offsetof(Vertex, color)},
}};

}  // namespace

GpuMesh::GpuMesh() : GpuMesh(kSceneLayout, sizeof(Vertex)) {
    glBindVertexArray(vertexArray_.get());
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelMatrixLocation + column);
        glVertexAttribDivisor(kModelMatrixLocation + column, 1);
    }
    glBindVertexArray(0);
}

GpuMesh::GpuMesh(std::span<const VertexAttribute> layout, GLsizei stride)
    : vertexArray_(GlVertexArray::generate()),
      vertexBuffer_(GlBuffer::generate()),
      indexBuffer_(GlBuffer::generate()) {
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
    for (const VertexAttribute& attribute : layout) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type,
                              attribute.normalized ? GL_TRUE : GL_FALSE, stride, byteOffset(attribute.offset));
    }
    glBindVertexArray(0);
}

void GpuMesh::update(const Mesh& mesh) {
    if (uploaded_ && version_ == mesh.version()) return;
    // The vertex array owns the index buffer binding; binding it here keeps that pairing.
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(mesh.indices().size());
    version_ = mesh.version();
    uploaded_ = true;
    computeBounds(mesh);
}

void GpuMesh::computeBounds(const Mesh& mesh) {
    if (mesh.vertices().empty()) {
        boundsCenter_ = Vec3(0);
        boundsRadius_ = 0;
        return;
    }
    Vec3 low(3.4e38f), high(-3.4e38f);
    for (const Vertex& vertex : mesh.vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    boundsCenter_ = (low + high) * 0.5f;
    boundsRadius_ = glm::length(high - low) * 0.5f;
}

void GpuMesh::bind(GLuint instanceBuffer) const {
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelMatrixLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              byteOffset(column * sizeof(Vec4)));
}

void GpuMesh::draw(GLsizei instances) const {
    const HeapAllocations::Uncounted driverWork;
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instances);
}

void GpuMesh::stream(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    fill(GL_ARRAY_BUFFER, vertices, vertexCapacity_);
    fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), indexCapacity_);
    indexCount_ = static_cast<GLsizei>(indices.size());
}

// Asks for fresh storage every frame before writing: the frame before may still be drawing from the
// old storage (one frame stays in flight), and writing into it would make this frame wait until
// that one is finished. The old storage goes once the frame that uses it is done. The size only
// grows, with room to spare, so the driver can hand the same blocks round from frame to frame.
void GpuMesh::fill(GLenum target, std::span<const std::byte> bytes, std::size_t& capacity) {
    if (bytes.empty()) return;
    if (bytes.size() > capacity) capacity = std::max(bytes.size(), capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void GpuMesh::drawRange(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    const HeapAllocations::Uncounted driverWork;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   byteOffset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
