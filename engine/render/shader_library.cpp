/*
 * Turns a shader's name into a linked program, reading its sources through the game's assets with
 * their includes spliced in and compiling each build on its own. find() builds on demand while
 * drawing, and buildNext() works through the ahead list. Both store their result in the same map
 * entry, so whichever comes first does the work. Failures are stored too, so unreadable sources or
 * a failed compile are not tried again at each draw. clear() drops the programs but keeps the
 * sources and the list, so builds can be made anew without reading files.
 */
#include "engine/render/shader_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/frame_trace.h"
#include "engine/core/log.h"
#include "engine/platform/asset_files.h"

namespace engine {
namespace {
// Shared parts may include other parts; a cycle stops here instead of recursing for ever.
constexpr int kDeepestInclude = 8;
// The opening quote is part of the prefix, and readSource() wants it at the very start of the
// line; an indented directive stays in the source as it is.
constexpr std::string_view kInclude = "#include \"";
constexpr std::string_view kUntextured = "UNTEXTURED";
constexpr std::string_view kBuildList = "builds.txt";
constexpr std::string_view kUntexturedWord = "untextured";

// The definition goes after the first line, which is the version a source must begin with.
std::string withUntextured(const std::string& source) {
    // A source with no line break has no place after its version line, so it is returned
    // unchanged. GLSL allows nothing but comments and blanks before the version, hence the define
    // goes second, which moves the compiler's line numbers up by one.
    const std::size_t lineEnd = source.find('\n');
    if (lineEnd == std::string::npos) return source;
    return source.substr(0, lineEnd + 1) + "#define " + std::string(kUntextured) + "\n" + source.substr(lineEnd + 1);
}
}  // namespace

// Null means the sources could not be read or the build failed. The pointer is owned by the map
// entry and dies with clear().
ShaderProgram* ShaderLibrary::find(std::string_view name, bool textured) {
    Shader& found = shader(name);
    if (!found.vertex) return nullptr;
    const int build = buildFor(found, !textured);
    // The outer optional says the build was tried; the pointer inside may still be null, and is
    // then returned without a second attempt.
    if (found.builds[build]) return found.builds[build]->get();
    if (!isAhead(name, found, build))
        log_.engine("the shader \"" + std::string(name) + "\" " + (build == 1 ? "(untextured)" : "(textured)") +
                    " is not among the builds made ahead; it is built now, when first drawn with");
    return make(name, found, build);
}

// Only looks, never loads: a name not asked for before answers false. Unreadable sources count as
// built because there is nothing left to try.
bool ShaderLibrary::built(std::string_view name) const {
    const auto found = shaders_.find(name);
    if (found == shaders_.end()) return false;
    const Shader& shader = found->second;
    return !shader.vertex || shader.builds[0] || shader.builds[1];
}

// Compiles at most one build a call, passing over entries that are unreadable or already made by
// find(). True means a build was attempted, even if it failed.
bool ShaderLibrary::buildNext() {
    const std::vector<Build>& ahead = aheadBuilds();
    while (nextAhead_ < ahead.size()) {
        const Build& next = ahead[nextAhead_++];
        Shader& found = shader(next.name);
        const int build = buildFor(found, next.untextured);
        if (!found.vertex || found.builds[build]) continue;
        make(next.name, found, build);
        return true;
    }
    return false;
}

// Sources that could not be read stay marked so, as only the builds are emptied. Rewinding the
// index lets buildNext() go through the list again.
void ShaderLibrary::clear() {
    for (auto& [name, shader] : shaders_) shader.builds = {};
    nextAhead_ = 0;
}

// An entry is stored even when reading failed, which keeps the error from being logged twice. Map
// nodes do not move, so the reference survives later insertions.
ShaderLibrary::Shader& ShaderLibrary::shader(std::string_view name) {
    if (const auto found = shaders_.find(name); found != shaders_.end()) return found->second;
    std::string key(name);
    Shader read = readShader(key);
    return shaders_.emplace(std::move(key), std::move(read)).first->second;
}

// Either both sources are set or neither is, so callers test `vertex` alone.
ShaderLibrary::Shader ShaderLibrary::readShader(const std::string& name) const {
    std::string vertex, fragment, error;
    Shader read;
    if (!readSource(folder_ / (name + ".vert"), vertex, 0, error) ||
        !readSource(folder_ / (name + ".frag"), fragment, 0, error)) {
        log_.engine("the shader \"" + name + "\" cannot be used: " + error);
        return read;
    }
    // The search runs on the expanded text, so a mention inside an included part counts as well.
    // It must come before the strings are moved away.
    read.hasUntextured = vertex.find(kUntextured) != std::string::npos || fragment.find(kUntextured) != std::string::npos;
    read.vertex = std::move(vertex);
    read.fragment = std::move(fragment);
    return read;
}

ShaderProgram* ShaderLibrary::make(std::string_view name, Shader& shader, int build) {
    const TraceSpan span(trace_, "shader build", name);
    std::string error;
    std::unique_ptr<ShaderProgram> program =
        build == 1 ? ShaderProgram::build(withUntextured(*shader.vertex), withUntextured(*shader.fragment), error)
                   : ShaderProgram::build(*shader.vertex, *shader.fragment, error);
    if (!program) log_.engine("the shader \"" + std::string(name) + "\" cannot be used: " + error);
    // Assigning a null program still fills the optional, which is what marks the build as tried.
    return (shader.builds[build] = std::move(program))->get();
}

// Entries are compared by the build they lead to: for a shader that never mentions UNTEXTURED, a
// line asking for its untextured build covers build 0.
bool ShaderLibrary::isAhead(std::string_view name, const Shader& shader, int build) {
    return std::ranges::any_of(aheadBuilds(), [&](const Build& ahead) {
        return ahead.name == name && buildFor(shader, ahead.untextured) == build;
    });
}

const std::vector<ShaderLibrary::Build>& ShaderLibrary::aheadBuilds() {
    if (!ahead_) {
        std::string failure;
        const auto list = AssetFiles::game().readText((folder_ / kBuildList).generic_string(), failure);
        // The result is kept for the library's lifetime, clear() included. A list holding only
        // comments is still a list and makes nothing ahead.
        ahead_ = list ? listedBuilds(*list) : everyFolderBuild();
    }
    return *ahead_;
}

// A line names a shader, and "untextured" after the name asks for its untextured build; `#`
// begins a comment. A line that says anything else is reported and left out.
std::vector<ShaderLibrary::Build> ShaderLibrary::listedBuilds(const std::string& list) const {
    std::vector<Build> builds;
    std::istringstream lines(list);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, kind, extra;
        if (!(words >> name)) continue;
        words >> kind >> extra;
        // "lit" gives the plain build and "lit untextured" the other; "lit foo" and "lit
        // untextured foo" are both reported.
        if ((kind.empty() || kind == kUntexturedWord) && extra.empty())
            builds.push_back({name, !kind.empty()});
        else
            log_.engine((folder_ / kBuildList).generic_string() + " line " + std::to_string(number) +
                        " is not a shader build: " + line);
    }
    return builds;
}

// Every build of every shader that has both of its stages in the folder, in name order. The
// folder is listed below the asset root, as its files are read, not below the working folder.
std::vector<ShaderLibrary::Build> ShaderLibrary::everyFolderBuild() const {
    std::vector<std::string> files = AssetFiles::game().fileNames(folder_.generic_string());
    // The binary search for the matching .frag below relies on this order.
    std::sort(files.begin(), files.end());
    std::vector<Build> builds;
    for (const std::string& file : files) {
        if (!file.ends_with(".vert")) continue;
        // Five is the length of ".vert": "lit.vert" has 8 characters and leaves "lit".
        const std::string stem = file.substr(0, file.size() - 5);
        if (!std::binary_search(files.begin(), files.end(), stem + ".frag")) continue;
        builds.push_back({stem, false});
        // Added without knowing whether the shader has such a build; if not, it leads to build 0,
        // which buildNext() then finds made and skips.
        builds.push_back({stem, true});
    }
    return builds;
}

// Appends to `source` as it goes, so after a failure the text is partial and must be dropped, as
// readShader() does.
bool ShaderLibrary::readSource(const std::filesystem::path& file, std::string& source, int depth,
                               std::string& error) const {
    std::string failure;
    const auto text = AssetFiles::game().readText(file.generic_string(), failure);
    if (!text) {
        error = "cannot read " + file.filename().string();
        return false;
    }
    std::istringstream in(*text);
    if (depth > kDeepestInclude) {
        error = "includes nest too deeply at " + file.filename().string();
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // The length test keeps the opening quote from also passing as the closing one; without it
        // the part's length would wrap below zero.
        if (line.starts_with(kInclude) && line.size() > kInclude.size() && line.back() == '"') {
            const std::string part = line.substr(kInclude.size(), line.size() - kInclude.size() - 1);
            // Parts are found from the shader folder, not from the folder of the file that
            // includes them. A part included twice is pasted twice.
            if (!readSource(folder_ / part, source, depth + 1, error)) return false;
            continue;
        }
        source += line;
        // getline() strips the line break, so it is put back, also after a last line that had
        // none; the text following an included part thus starts on its own line.
        source += '\n';
    }
    return true;
}

}  // namespace engine
