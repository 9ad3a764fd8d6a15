#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Reads the picture drawn so far (before it is presented) and saves it as a PNG.
class Screenshot {
public:
    // RGBA rows from the top, as images are stored.
    static std::vector<std::uint8_t> readPixels(int width, int height);
    // False when the file cannot be written.
    static bool savePng(const std::filesystem::path& file, int width, int height);
};

}  // namespace engine
