#pragma once
#include <array>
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
// A shader whose sources mention UNTEXTURED also has a build with that name defined, for materials
// without a texture: sampling the white stand-in texture costs a software rasteriser a good part
// of each pixel, for a factor of one.
//
// Every build costs the GL driver about a megabyte, so only the builds something draws with are
// made ahead. The folder's "builds.txt" lists them, one a line: a shader's name, followed by the
// word "untextured" for its untextured build. Without the list, every build of every shader in the
// folder is made ahead. A build that is not listed is made when it is first drawn with, and the
// log says so: a hitch in the middle of play that the list should prevent.
class ShaderLibrary {
public:
    ShaderLibrary(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    // The untextured build where the shader has one, else the shader itself.
    ShaderProgram* find(std::string_view name, bool textured = true);
    // Builds are timed as spans of this trace (none: untimed).
    void setTrace(FrameTrace* trace) { trace_ = trace; }
    // Whether a build of the shader has been made (or tried and found unusable).
    bool built(std::string_view name) const;
    // Makes one more of the builds made ahead; false once all are. Called a frame at a time while
    // the first frames show, so that nothing compiles later, when the shader is first drawn with,
    // in the middle of play.
    bool buildNext();
    void clear();

private:
    // An entry of the builds made ahead: a shader by name, as its sources stand or with UNTEXTURED
    // defined.
    struct Build {
        std::string name;
        bool untextured = false;
        bool operator==(const Build&) const = default;
    };
    // A shader's sources with their includes in place (none when they cannot be read), and its
    // builds: [0] as the sources stand, [1] with UNTEXTURED defined. A build is absent until
    // tried, and null when it was tried and failed.
    struct Shader {
        std::optional<std::string> vertex, fragment;
        bool hasUntextured = false;
        std::array<std::optional<std::unique_ptr<ShaderProgram>>, 2> builds;
    };

    Shader& shader(std::string_view name);
    Shader readShader(const std::string& name) const;
    // Which of the shader's builds serves a material: one without an untextured build serves both.
    static int buildFor(const Shader& shader, bool untextured) { return untextured && shader.hasUntextured ? 1 : 0; }
    ShaderProgram* make(std::string_view name, Shader& shader, int build);
    bool isAhead(std::string_view name, const Shader& shader, int build);
    const std::vector<Build>& aheadBuilds();
    std::vector<Build> listedBuilds(const std::string& list) const;
    std::vector<Build> everyFolderBuild() const;
    bool readSource(const std::filesystem::path& file, std::string& source, int depth, std::string& error) const;

    std::filesystem::path folder_;
    Log& log_;
    FrameTrace* trace_ = nullptr;
    std::map<std::string, Shader, std::less<>> shaders_;
    std::optional<std::vector<Build>> ahead_;  // read when first needed
    std::size_t nextAhead_ = 0;                // the first of them that buildNext() has not made
};

}  // namespace engine
