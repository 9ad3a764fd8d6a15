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
constexpr std::string_view kInclude = "#include \"";
constexpr std::string_view kUntextured = "UNTEXTURED";

// The definition goes after the first line, which is the version a source must begin with.
std::string withUntextured(const std::string& source) {
    const std::size_t lineEnd = source.find('\n');
    if (lineEnd == std::string::npos) return source;
    return source.substr(0, lineEnd + 1) + "#define " + std::string(kUntextured) + "\n" + source.substr(lineEnd + 1);
}
}  // namespace

ShaderProgram* ShaderLibrary::find(std::string_view name, bool textured) {
    Builds& found = builds(name);
    return !textured && found.untextured ? found.untextured.get() : found.textured.get();
}

ShaderLibrary::Builds& ShaderLibrary::builds(std::string_view name) {
    if (const auto found = programs_.find(name); found != programs_.end()) return found->second;
    std::string key(name);
    Builds built = load(key);
    return programs_.emplace(std::move(key), std::move(built)).first->second;
}

bool ShaderLibrary::buildNext() {
    if (!unbuilt_) unbuilt_ = shaderNames();
    while (!unbuilt_->empty()) {
        const std::string name = std::move(unbuilt_->back());
        unbuilt_->pop_back();
        if (programs_.contains(name)) continue;
        builds(name);
        return true;
    }
    return false;
}

// Every shader that has both of its stages in the folder, the last in name order first. The folder
// is listed below the asset root, as its files are read, not below the working folder.
std::vector<std::string> ShaderLibrary::shaderNames() const {
    std::vector<std::string> files = AssetFiles::game().fileNames(folder_.generic_string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const std::string& file : files) {
        if (!file.ends_with(".vert")) continue;
        const std::string stem = file.substr(0, file.size() - 5);
        if (std::binary_search(files.begin(), files.end(), stem + ".frag")) names.push_back(stem);
    }
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

ShaderLibrary::Builds ShaderLibrary::load(const std::string& name) {
    const TraceSpan span(trace_, "shader build", name);
    std::string vertex, fragment, error;
    Builds built;
    if (readSource(folder_ / (name + ".vert"), vertex, 0, error) &&
        readSource(folder_ / (name + ".frag"), fragment, 0, error)) {
        built.textured = ShaderProgram::build(vertex, fragment, error);
        const bool hasUntextured =
            vertex.find(kUntextured) != std::string::npos || fragment.find(kUntextured) != std::string::npos;
        if (built.textured && hasUntextured) {
            built.untextured = ShaderProgram::build(withUntextured(vertex), withUntextured(fragment), error);
            if (!built.untextured) built.textured.reset();
        }
    }
    if (!built.textured) log_.engine("the shader \"" + name + "\" cannot be used: " + error);
    return built;
}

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
        if (line.starts_with(kInclude) && line.size() > kInclude.size() && line.back() == '"') {
            const std::string part = line.substr(kInclude.size(), line.size() - kInclude.size() - 1);
            if (!readSource(folder_ / part, source, depth + 1, error)) return false;
            continue;
        }
        source += line;
        source += '\n';
    }
    return true;
}

}  // namespace engine
