#pragma once
#include <filesystem>

namespace engine {

// Where the game's assets are: the folder "assets" beside the running program's folder
// (build/<preset>/assets for build/<preset>/app/gyrorun), or beside the program itself.
// GYRORUN_ASSETS overrides it.
class AssetFolder {
public:
    static std::filesystem::path locate();
};

}  // namespace engine
