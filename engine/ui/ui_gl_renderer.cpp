#include "engine/ui/ui_gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/texture_sampling.h"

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
    // Texture rows are uploaded top row first, so v = 0 (the bottom) reads the last row.
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The shape is a rounded rectangle given by its signed distance: negative inside, one pixel of
// anti-aliasing across the edge. A ring keeps only the band of the given width inside the edge.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
out vec4 outColor;
float coverage() {
    float radius = vShape.z;
    if (radius < 0.0) return 1.0;
    vec2 q = abs(vLocal) - vShape.xy + radius;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float inside = clamp(0.5 - distance, 0.0, 1.0);
    if (vShape.w > 0.0) inside *= clamp(0.5 + distance + vShape.w, 0.0, 1.0);
    return inside;
}
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    outColor = vec4(color.rgb, color.a * coverage());
}
)";

GLuint compile(GLenum kind, const char* source, std::string& failure) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    failure = std::string("the UI shader does not compile: ") + message;
    glDeleteShader(shader);
    return 0;
}

GLuint link(std::string& failure) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, failure);
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentShader, failure) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        failure = std::string("the UI shader does not link: ") + message;
        glDeleteProgram(program);
        program = 0;
    }
    return program;
}

void attribute(GLuint location, GLint components, GLenum type, GLboolean normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalized, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

UiGlRenderer::UiGlRenderer() {
    white_ = std::make_shared<Texture>("ui white", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    white_->mipmaps = false;
    program_ = link(failure_);
    if (!program_) return;
    screenUniform_ = glGetUniformLocation(program_, "uScreen");
    textureUniform_ = glGetUniformLocation(program_, "uTexture");

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local));
    attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape));
    glBindVertexArray(0);
}

UiGlRenderer::~UiGlRenderer() {
    for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.name);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (program_) glDeleteProgram(program_);
}

void UiGlRenderer::draw(const UiDrawList& list, int screenWidth, int screenHeight) {
    forgetExpiredTextures();
    if (!ready() || list.commands().empty() || screenWidth <= 0 || screenHeight <= 0) return;

    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenUniform_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);

    for (const UiDrawCommand& command : list.commands()) {
        if (command.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(command.clip->x), static_cast<GLint>(command.clip->y),
                      static_cast<GLsizei>(command.clip->width + 0.5f), static_cast<GLsizei>(command.clip->height + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, textureFor(command.texture ? command.texture : white_));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

unsigned UiGlRenderer::textureFor(const TextureRef& texture) {
    UploadedTexture& entry = textures_[texture.get()];
    // A new texture at the address of a freed one must not reuse the old upload.
    if (entry.name && entry.source.lock() != texture) {
        glDeleteTextures(1, &entry.name);
        entry = {};
    }
    if (!entry.name || entry.version != texture->version()) upload(*texture, entry);
    entry.source = texture;
    return entry.name;
}

void UiGlRenderer::upload(const Texture& texture, UploadedTexture& entry) {
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int width = std::max(texture.width(), 0), height = std::max(texture.height(), 0);
    // A pixel buffer shorter than the texture's size is uploaded as transparent black, as the
    // scene's textures are, rather than read past its end.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const std::vector<std::uint8_t> blank(texture.pixels().size() < bytes ? bytes : 0, 0);
    const void* pixels = blank.empty() ? texture.pixels().data() : blank.data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    applyTextureSampling(texture);
    entry.version = texture.version();
}

void UiGlRenderer::forgetExpiredTextures() {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        if (entry->second.source.expired()) {
            glDeleteTextures(1, &entry->second.name);
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace engine
