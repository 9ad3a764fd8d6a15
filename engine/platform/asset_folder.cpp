/*
 * Finds the asset root: an environment override first, then existing folders near the program,
 * then the relative "assets".
 */
#include "engine/platform/asset_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path AssetFolder::locate() {
    if (const char* overridden = std::getenv("GYRORUN_ASSETS"); overridden && *overridden) return overridden;
    char* base = SDL_GetBasePath();  // the running program's folder, with a trailing separator
    if (!base) return "assets";
    // With the trailing separator, parent_path strips only that: /b/app/ gives /b/app, so the
    // first candidate is /b/assets.
    const std::filesystem::path programFolder = std::filesystem::path(base).parent_path();
    SDL_free(base);
    const std::filesystem::path candidates[] = {
        programFolder.parent_path() / "assets",
        programFolder / "assets",
        (programFolder / GYRO_ASSETS_FROM_PROGRAM).lexically_normal(),
    };
    // With an error code, a candidate that cannot be examined is skipped instead of throwing.
    std::error_code error;
    for (const std::filesystem::path& candidate : candidates)
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    return "assets";
}

}  // namespace engine
