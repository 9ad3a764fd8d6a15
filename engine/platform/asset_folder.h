#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// The build copies the game's assets into build/<preset>/assets; programs and tests find the folder
// beside their own: ../assets or ./assets next to the running executable.
class AssetFolder {
public:
    static std::optional<std::filesystem::path> locate();
    // The same search, starting from the folder of an executable.
    static std::optional<std::filesystem::path> locateFrom(const std::filesystem::path& executableFolder);
};

}  // namespace engine
