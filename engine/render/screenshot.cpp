#include "engine/render/screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>

namespace engine {

std::vector<std::uint8_t> Screenshot::readPixels(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads the bottom row first; images start at the top.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < height; ++row)
        std::memcpy(topDown.data() + rowBytes * row, bottomUp.data() + rowBytes * (height - 1 - row), rowBytes);
    // The picture is opaque whatever alpha the blending left in the buffer.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

bool Screenshot::savePng(const std::filesystem::path& file, int width, int height) {
    const std::vector<std::uint8_t> pixels = readPixels(width, height);
    if (pixels.empty()) return false;
    std::error_code ignored;  // a missing folder is made; a folder that cannot be made fails the write below
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    return stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace engine
