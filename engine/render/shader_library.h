#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader_program.h"

namespace engine {

class FrameTrace;
class Log;

// The shaders by name: "lit" is built from lit.vert and lit.frag in the shader folder, a folder of
// the game's assets. Sources may
// pull in shared parts with a line `#include "file.glsl"`. A shader that fails to load is reported
// once and stays absent; whatever uses it is not drawn.
//
// A shader whose sources mention UNTEXTURED is also built with that name defined, for materials
// without a texture: sampling the white stand-in texture costs a software rasteriser a good part
// of each pixel, for a factor of one.
class ShaderLibrary {
public:
    ShaderLibrary(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    // The untextured build where the shader has one, else the shader itself.
    ShaderProgram* find(std::string_view name, bool textured = true);
    // Builds are timed as spans of this trace (none: untimed).
    void setTrace(FrameTrace* trace) { trace_ = trace; }
    // Whether the shader has been built (or tried and found unusable).
    bool built(std::string_view name) const { return programs_.find(name) != programs_.end(); }
    // Builds one more of the folder's shaders that has not been built yet; false once all are.
    // Called a frame at a time while the first frames show, so that nothing compiles later,
    // when the shader is first drawn with, in the middle of play.
    bool buildNext();
    void clear() {
        programs_.clear();
        unbuilt_.reset();
    }

private:
    struct Builds {
        std::unique_ptr<ShaderProgram> textured;
        std::unique_ptr<ShaderProgram> untextured;  // null: the textured one serves
    };

    std::vector<std::string> shaderNames() const;
    Builds& builds(std::string_view name);
    Builds load(const std::string& name);
    bool readSource(const std::filesystem::path& file, std::string& source, int depth, std::string& error) const;

    std::filesystem::path folder_;
    Log& log_;
    FrameTrace* trace_ = nullptr;
    std::map<std::string, Builds, std::less<>> programs_;
    std::optional<std::vector<std::string>> unbuilt_;  // listed at the first buildNext()
};

}  // namespace engine
