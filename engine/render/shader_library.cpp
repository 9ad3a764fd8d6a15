#include "engine/render/shader_library.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/asset_files.h"

namespace engine {
namespace {
// Shared parts may include other parts; a cycle stops here instead of recursing for ever.
constexpr int kDeepestInclude = 8;
constexpr std::string_view kInclude = "#include \"";
}  // namespace

ShaderProgram* ShaderLibrary::find(std::string_view name) {
    if (const auto found = programs_.find(name); found != programs_.end()) return found->second.get();
    std::string key(name);
    auto program = load(key);
    return programs_.emplace(std::move(key), std::move(program)).first->second.get();
}

std::unique_ptr<ShaderProgram> ShaderLibrary::load(const std::string& name) {
    std::string vertex, fragment, error;
    if (readSource(folder_ / (name + ".vert"), vertex, 0, error) &&
        readSource(folder_ / (name + ".frag"), fragment, 0, error)) {
        if (auto program = ShaderProgram::build(vertex, fragment, error)) return program;
    }
    log_.engine("the shader \"" + name + "\" cannot be used: " + error);
    return nullptr;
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
