#pragma once
#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/gl_name.h"
#include "engine/render/mesh.h"

namespace engine {

// One vertex attribute of a streamed layout: where the shader reads it and how it lies in a vertex.
struct VertexAttribute {
    GLuint location;
    GLint components;
    GLenum type;
    bool normalized;
    std::size_t offset;
};

// A mesh's vertex and index buffers in the GL context.
//
// A scene mesh (the default) has the engine's Vertex layout and a bounding sphere for culling.
// Attribute locations: 0 position, 1 normal, 2 texture coordinates, 3 colour, 4-7 the
// per-instance model matrix (one column each), read from the renderer's instance buffer.
//
// A streamed mesh has a layout of its own and is rewritten every frame (the UI's triangles): its
// buffers are kept from frame to frame, each frame written into fresh storage of a size that only
// grows, so a steady frame makes no GL buffer and never waits for the frame before.
class GpuMesh {
public:
    static constexpr GLuint kModelMatrixLocation = 4;

    GpuMesh();
    GpuMesh(std::span<const VertexAttribute> layout, GLsizei stride);

    // Uploads again only when the mesh changed since the last upload.
    void update(const Mesh& mesh);
    // Binds the vertex array with its instance matrices from the start of the buffer.
    void bind(GLuint instanceBuffer) const;
    void draw(GLsizei instances) const;

    // Replaces a streamed mesh's contents and leaves its vertex array bound.
    void stream(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    // Draws a run of the streamed indices.
    void drawRange(std::uint32_t firstIndex, std::uint32_t indexCount) const;

    Vec3 boundsCenter() const { return boundsCenter_; }
    float boundsRadius() const { return boundsRadius_; }

private:
    void computeBounds(const Mesh& mesh);
    static void fill(GLenum target, std::span<const std::byte> bytes, std::size_t& capacity);

    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;
    GLsizei indexCount_ = 0;
    std::uint64_t version_ = 0;
    bool uploaded_ = false;
    std::size_t vertexCapacity_ = 0;  // bytes, streamed meshes only
    std::size_t indexCapacity_ = 0;
    Vec3 boundsCenter_{0, 0, 0};
    float boundsRadius_ = 0;
};

}  // namespace engine
