#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader_program.h"

namespace engine {

class Log;

// The shaders by name: "lit" is built from lit.vert and lit.frag in the shader folder, a folder of
// the game's assets. Sources may
// pull in shared parts with a line `#include "file.glsl"`. A shader that fails to load is reported
// once and stays absent; whatever uses it is not drawn.
class ShaderLibrary {
public:
    ShaderLibrary(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    ShaderProgram* find(std::string_view name);
    void clear() { programs_.clear(); }

private:
    std::unique_ptr<ShaderProgram> load(const std::string& name);
    bool readSource(const std::filesystem::path& file, std::string& source, int depth, std::string& error) const;

    std::filesystem::path folder_;
    Log& log_;
    std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>> programs_;
};

}  // namespace engine
