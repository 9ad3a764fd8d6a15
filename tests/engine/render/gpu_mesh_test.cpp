#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/gpu_mesh.h"
#include "tests/engine/render/fixture.h"

namespace engine {
namespace {

class GpuMeshTest : public RenderTest {
protected:
    static GLint boundSize(GLenum target) {
        GLint size = 0;
        glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
        return size;
    }
    void stream(GpuMesh& mesh, std::size_t triangles) {
        vertices_.assign(triangles * 3, Vec2(0));
        indices_.resize(triangles * 3);
        for (std::uint32_t i = 0; i < indices_.size(); ++i) indices_[i] = i;
        mesh.stream(std::as_bytes(std::span(vertices_)), indices_);
    }

    std::vector<Vec2> vertices_;
    std::vector<std::uint32_t> indices_;
};

// A streamed mesh keeps its storage from frame to frame: a frame with fewer triangles writes
// into what is there, and only a larger one makes more room (with some to spare).
TEST_F(GpuMeshTest, StreamedBuffersOnlyGrow) {
    constexpr std::array<VertexAttribute, 1> layout{{{0, 2, GL_FLOAT, false, 0}}};
    GpuMesh mesh(layout, sizeof(Vec2));
    struct Frame {
        std::size_t triangles;
        GLint vertexBytes;
        GLint indexBytes;
    };
    const std::array<Frame, 5> frames{{
        {10, 240, 120},
        {4, 240, 120},     // fewer: the same storage
        {12, 480, 240},    // more: twice the room
        {30, 960, 480},    // more, within twice: twice again
        {100, 2400, 1200}, // more than twice: what it needs
    }};
    for (const Frame& frame : frames) {
        stream(mesh, frame.triangles);
        EXPECT_EQ(boundSize(GL_ARRAY_BUFFER), frame.vertexBytes) << frame.triangles << " triangles";
        EXPECT_EQ(boundSize(GL_ELEMENT_ARRAY_BUFFER), frame.indexBytes) << frame.triangles << " triangles";
    }
    glBindVertexArray(0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine
