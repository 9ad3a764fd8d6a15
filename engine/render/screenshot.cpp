#include "engine/render/screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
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

std::optional<std::string> Screenshot::savePng(const std::filesystem::path& file, int width, int height) {
    const std::vector<std::uint8_t> pixels = readPixels(width, height);
    if (pixels.empty()) return "there is no picture";
    std::vector<std::uint8_t> png;
    const auto append = [](void* context, void* data, int size) {
        auto& into = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        into.insert(into.end(), bytes, bytes + size);
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4) == 0)
        return "the picture cannot be encoded";
    std::error_code ignored;  // a missing folder is made; a folder that cannot be made fails the write below
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    return writeFile(file, png);
}

// Every step of the write is checked, the close included: a full disk often shows only there.
std::optional<std::string> Screenshot::writeFile(const std::filesystem::path& file,
                                                 const std::vector<std::uint8_t>& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return std::string(std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    int failure = written ? 0 : errno;
    if (std::fclose(out) != 0 && failure == 0) failure = errno;
    if (written && failure == 0) return std::nullopt;
    std::string reason = std::strerror(failure ? failure : EIO);
    // Only a regular file is ours to remove; a device given as the target stays.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored) && std::filesystem::remove(file, ignored))
        reason += "; the partial file is removed";
    return reason;
}

}  // namespace engine
