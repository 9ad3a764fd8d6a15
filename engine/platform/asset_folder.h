#pragma once
#include <filesystem>

namespace engine {

// Where the game's assets are, told from the running program's folder: in a build tree the folder
// "assets" beside the program's folder (build/<preset>/assets for build/<preset>/app/gyrorun) or
// beside the program itself; in an installed game the data folder of the install layout
// (share/games/gyrorun for games/gyrorun). GYRORUN_ASSETS overrides it.
class AssetFolder {
public:
    static std::filesystem::path locate();
};

}  // namespace engine
