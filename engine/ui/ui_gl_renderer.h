#pragma once
#include <memory>
#include <string>

#include "engine/render/gpu_mesh.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/shader_program.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

// Draws UI draw lists with OpenGL ES 3 in the context that is current: anti-aliased rounded
// rectangles and rings worked out per pixel, in plain colour or textured and tinted (a command
// without a texture takes a program that reads none, and one without shapes to work out the
// simplest), alpha blending, no depth. The triangles stream into one mesh whose buffers are kept from frame to frame;
// textures are uploaded on first use and again when their pixels change.
class UiGlRenderer {
public:
    UiGlRenderer();

    // False when the shader could not be built; `failure()` then says why.
    bool ready() const { return textured_ != nullptr; }
    const std::string& failure() const { return failure_; }

    // Returns the draw calls it made.
    int draw(const UiDrawList& list, int screenWidth, int screenHeight);

private:
    void setState(int screenWidth, int screenHeight) const;
    static void clip(const UiDrawCommand& command);

    std::unique_ptr<ShaderProgram> flat_;
    std::unique_ptr<ShaderProgram> plain_;
    std::unique_ptr<ShaderProgram> textured_;
    std::string failure_;
    GpuMesh triangles_;
    GpuResources textures_;
};

}  // namespace engine
