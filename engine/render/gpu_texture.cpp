#include "engine/render/gpu_texture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/texture_sampling.h"

namespace engine {

GpuTexture::GpuTexture() { glGenTextures(1, &texture_); }

GpuTexture::~GpuTexture() { glDeleteTextures(1, &texture_); }

void GpuTexture::update(const Texture& texture) {
    if (uploaded_ && version_ == texture.version()) return;
    version_ = texture.version();
    uploaded_ = true;
    const int width = std::max(texture.width(), 0), height = std::max(texture.height(), 0);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // A texture whose pixel buffer does not match its size is uploaded as transparent black
    // rather than read past its end.
    std::vector<std::uint8_t> flipped(rowBytes * height, 0);
    if (texture.pixels().size() >= flipped.size()) {
        for (int row = 0; row < height; ++row)
            std::memcpy(flipped.data() + rowBytes * (height - 1 - row), texture.pixels().data() + rowBytes * row, rowBytes);
    }

    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    applyTextureSampling(texture);
}

}  // namespace engine
