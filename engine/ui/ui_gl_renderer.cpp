#include "engine/ui/ui_gl_renderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The shape is a rounded rectangle given by its signed distance: negative inside, one pixel of
// anti-aliasing across the edge. A ring keeps only the band of the given width inside the edge.
// A negative radius switches the shape off.
constexpr const char* kShapeCoverage = R"(
float coverage() {
    float radius = vShape.z;
    if (radius < 0.0) return 1.0;
    vec2 q = abs(vLocal) - vShape.xy + radius;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float inside = clamp(0.5 - distance, 0.0, 1.0);
    if (vShape.w > 0.0) inside *= clamp(0.5 + distance + vShape.w, 0.0, 1.0);
    return inside;
}
)";

constexpr const char* kFragmentInputs = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
out vec4 outColor;
)";

// Plain colour: most of the UI's pixels (backdrops, panels, buttons) need no texture, and a
// texture read is most of what a pixel costs on a software rasteriser, which reads it even where
// a branch would skip it. So they have programs without one.
constexpr const char* kPlainMain = R"(
void main() {
    outColor = vec4(vColor.rgb, vColor.a * coverage());
}
)";

// Whole pixels of plain colour (a screen's backdrop): nothing to work out.
constexpr const char* kFlatMain = R"(
void main() {
    outColor = vColor;
}
)";

// A glyph of a distance field (radius -2) takes its coverage from the distance in the texture,
// with the same pixel of anti-aliasing as a shape's edge.
constexpr const char* kTexturedMain = R"(
uniform sampler2D uTexture;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (vShape.z < -1.5) {
        float inside = clamp((texel.a - vShape.x) / vShape.y + 0.5, 0.0, 1.0);
        outColor = vec4(vColor.rgb, vColor.a * inside);
        return;
    }
    vec4 color = texel * vColor;
    outColor = vec4(color.rgb, color.a * coverage());
}
)";

constexpr std::array<VertexAttribute, 5> kLayout{{
    {0, 2, GL_FLOAT, false, offsetof(UiVertex, position)},
    {1, 2, GL_FLOAT, false, offsetof(UiVertex, uv)},
    {2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color)},
    {3, 2, GL_FLOAT, false, offsetof(UiVertex, local)},
    {4, 4, GL_FLOAT, false, offsetof(UiVertex, shape)},
}};

}  // namespace

UiGlRenderer::UiGlRenderer() : triangles_(kLayout, sizeof(UiVertex)) {
    std::string error;
    flat_ = ShaderProgram::build(kVertexShader, std::string(kFragmentInputs) + kFlatMain, error);
    if (flat_)
        plain_ = ShaderProgram::build(kVertexShader, std::string(kFragmentInputs) + kShapeCoverage + kPlainMain, error);
    if (plain_)
        textured_ =
            ShaderProgram::build(kVertexShader, std::string(kFragmentInputs) + kShapeCoverage + kTexturedMain, error);
    if (!textured_) failure_ = "the UI shader cannot be built: " + error;
}

int UiGlRenderer::draw(const UiDrawList& list, int screenWidth, int screenHeight) {
    textures_.collect();
    if (!ready() || list.commands().empty() || screenWidth <= 0 || screenHeight <= 0) return 0;
    setState(screenWidth, screenHeight);
    triangles_.stream(std::as_bytes(std::span(list.vertices())), list.indices());
    const ShaderProgram* current = nullptr;
    for (const UiDrawCommand& command : list.commands()) {
        const ShaderProgram& program = command.texture ? *textured_ : command.shaped ? *plain_ : *flat_;
        if (&program != current) program.use();
        current = &program;
        clip(command);
        if (command.texture) glBindTexture(GL_TEXTURE_2D, textures_.texture(command.texture));
        triangles_.drawRange(command.firstIndex, command.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    return static_cast<int>(list.commands().size());
}

void UiGlRenderer::setState(int screenWidth, int screenHeight) const {
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const ShaderProgram* program : {flat_.get(), plain_.get(), textured_.get()}) {
        program->use();
        glUniform2f(program->uniform("uScreen"), static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    }
    glUniform1i(textured_->uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
}

void UiGlRenderer::clip(const UiDrawCommand& command) {
    if (!command.clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(command.clip->x), static_cast<GLint>(command.clip->y),
              static_cast<GLsizei>(command.clip->width + 0.5f), static_cast<GLsizei>(command.clip->height + 0.5f));
}

}  // namespace engine
