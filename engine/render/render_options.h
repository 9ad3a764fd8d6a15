#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// How the program wants its picture: in a window or headless, the size in pixels, and which
// frames to save as PNG files (frame 1 is the first frame the engine runs).
struct RenderOptions {
    // No display or GL driver the game runs on draws a larger picture; asking for one would only
    // make the driver fail or reserve gigabytes.
    static constexpr int kLargestSide = 16384;

    bool headless = false;
    int width = 1280;
    int height = 720;
    std::vector<std::pair<std::int64_t, std::string>> screenshots;
};

}  // namespace engine
