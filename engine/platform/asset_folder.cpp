#include "engine/platform/asset_folder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path AssetFolder::locate() {
    if (const char* overridden = std::getenv("GYRORUN_ASSETS"); overridden && *overridden) return overridden;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    for (const std::filesystem::path& candidate : {program.parent_path().parent_path() / "assets",
                                                   program.parent_path() / "assets"})
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    return "assets";
}

}  // namespace engine
