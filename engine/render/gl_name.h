#pragma once
#include <GLES3/gl3.h>

#include <utility>

namespace engine {

enum class GlKind { Buffer, VertexArray, Texture, Shader, Program };

// Owns one GL object and deletes it with its kind's own call when it goes. Move-only. An empty
// name holds 0, which every GL delete call ignores. Owners drop their names while the context
// that made them is current: the same number in another context is another object.
template <GlKind Kind>
class GlName {
public:
    GlName() = default;
    // Takes over an object made elsewhere (a shader or program, which GL creates one at a time).
    explicit GlName(GLuint name) : name_(name) {}
    ~GlName() { reset(); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    // A new buffer, vertex array or texture.
    static GlName generate() {
        GLuint name = 0;
        if constexpr (Kind == GlKind::Buffer) glGenBuffers(1, &name);
        if constexpr (Kind == GlKind::VertexArray) glGenVertexArrays(1, &name);
        if constexpr (Kind == GlKind::Texture) glGenTextures(1, &name);
        static_assert(Kind != GlKind::Shader && Kind != GlKind::Program, "shaders and programs are created, then adopted");
        return GlName(name);
    }

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

    void reset() {
        if (!name_) return;
        if constexpr (Kind == GlKind::Buffer) glDeleteBuffers(1, &name_);
        if constexpr (Kind == GlKind::VertexArray) glDeleteVertexArrays(1, &name_);
        if constexpr (Kind == GlKind::Texture) glDeleteTextures(1, &name_);
        if constexpr (Kind == GlKind::Shader) glDeleteShader(name_);
        if constexpr (Kind == GlKind::Program) glDeleteProgram(name_);
        name_ = 0;
    }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlName<GlKind::Buffer>;
using GlVertexArray = GlName<GlKind::VertexArray>;
using GlTexture = GlName<GlKind::Texture>;
using GlShader = GlName<GlKind::Shader>;
using GlProgram = GlName<GlKind::Program>;

}  // namespace engine
