#pragma once
#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

// A mesh's vertex and index buffers in the GL context, with a bounding sphere for culling.
// Attribute locations: 0 position, 1 normal, 2 texture coordinates, 3 colour, 4-7 the
// per-instance model matrix (one column each), read from the renderer's instance buffer.
class GpuMesh {
public:
    static constexpr GLuint kModelMatrixLocation = 4;

    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Uploads again only when the mesh changed since the last upload.
    void update(const Mesh& mesh);
    // Binds the vertex array with its instance matrices starting at byteOffset in the buffer.
    void bind(GLuint instanceBuffer, std::size_t byteOffset) const;
    void draw(GLsizei instances) const;

    Vec3 boundsCenter() const { return boundsCenter_; }
    float boundsRadius() const { return boundsRadius_; }

private:
    void computeBounds(const Mesh& mesh);

    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
    std::uint64_t version_ = 0;
    bool uploaded_ = false;
    Vec3 boundsCenter_{0, 0, 0};
    float boundsRadius_ = 0;
};

}  // namespace engine
