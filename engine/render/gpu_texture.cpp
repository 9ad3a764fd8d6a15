#include "engine/render/gpu_texture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/texture_sampling.h"

namespace engine {
namespace {

// Coverage samples as (1, 1, 1, coverage), the way an RGBA glyph image would, so every shader
// draws both alike.
void showCoverageAsAlpha() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace

void GpuTexture::update(Texture& texture) {
    if (uploaded_ && version_ == texture.version()) return;
    version_ = texture.version();
    uploaded_ = true;
    texture.pixelsNeeded();
    const int width = std::max(texture.width(), 0), height = std::max(texture.height(), 0);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * texture.bytesPerPixel();
    // A texture whose pixel buffer does not match its size is uploaded as transparent black
    // rather than read past its end.
    std::vector<std::uint8_t> flipped(rowBytes * height, 0);
    if (texture.pixels().size() >= flipped.size()) {
        for (int row = 0; row < height; ++row)
            std::memcpy(flipped.data() + rowBytes * (height - 1 - row), texture.pixels().data() + rowBytes * row, rowBytes);
    }

    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.format() == Texture::Format::Coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, flipped.data());
        showCoverageAsAlpha();
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    }
    applyTextureSampling(texture);
    texture.pixelsUploaded();
}

}  // namespace engine
