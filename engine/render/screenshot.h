#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads the picture drawn so far (before it is presented) and saves it as a PNG.
class Screenshot {
public:
    // RGBA rows from the top, as images are stored.
    static std::vector<std::uint8_t> readPixels(int width, int height);
    // Answers why the file was not written in full, or nothing. A file left half-written (a full
    // disk) is removed: a truncated PNG must never pass for a picture.
    static std::optional<std::string> savePng(const std::filesystem::path& file, int width, int height);

private:
    static std::optional<std::string> writeFile(const std::filesystem::path& file,
                                                const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
