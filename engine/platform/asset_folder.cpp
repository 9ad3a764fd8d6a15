#include "engine/platform/asset_folder.h"

#include <system_error>

namespace engine {

std::optional<std::filesystem::path> AssetFolder::locate() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return locateFrom(std::filesystem::current_path(error));
    return locateFrom(executable.parent_path());
}

std::optional<std::filesystem::path> AssetFolder::locateFrom(const std::filesystem::path& executableFolder) {
    for (const auto& candidate : {executableFolder / ".." / "assets", executableFolder / "assets"}) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) return std::filesystem::weakly_canonical(candidate, error);
    }
    return std::nullopt;
}

}  // namespace engine
