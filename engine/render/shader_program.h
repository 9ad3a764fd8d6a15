#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl_name.h"

namespace engine {

// A linked GLSL ES 3.00 program and the locations of its active uniforms, looked up by name
// without allocating (materials set their named properties every frame).
class ShaderProgram {
public:
    // Null on a compile or link error, which is described in `error`.
    static std::unique_ptr<ShaderProgram> build(const std::string& vertexSource, const std::string& fragmentSource,
                                                std::string& error);
    void use() const { glUseProgram(program_.get()); }
    // -1 when the program has no such active uniform.
    GLint uniform(std::string_view name) const;

    // The renderer sets the per-camera uniforms once per pass; this remembers for which pass.
    std::uint64_t preparedPass = 0;
    // Named material properties the last material set; the next material that lacks them must
    // see them at zero, as an absent property reads, not inherit the last material's values.
    std::vector<GLint> propertyVectors;
    std::vector<GLint> propertyFloats;

private:
    explicit ShaderProgram(GlProgram linked);

    GlProgram program_;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace engine
