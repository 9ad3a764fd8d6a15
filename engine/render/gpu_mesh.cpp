#include "engine/render/gpu_mesh.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {
const void* byteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }
}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, color)));
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelMatrixLocation + column);
        glVertexAttribDivisor(kModelMatrixLocation + column, 1);
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GpuMesh::update(const Mesh& mesh) {
    if (uploaded_ && version_ == mesh.version()) return;
    // The vertex array owns the index buffer binding; binding it here keeps that pairing.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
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

void GpuMesh::bind(GLuint instanceBuffer, std::size_t offset) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelMatrixLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              byteOffset(offset + column * sizeof(Vec4)));
}

void GpuMesh::draw(GLsizei instances) const {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instances);
}

}  // namespace engine
