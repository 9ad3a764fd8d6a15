#pragma once
#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/render/texture.h"

namespace engine {

// A texture's image in the GL context. Rows are uploaded bottom row first, so that texture
// coordinate v = 0 is the bottom of the image, as everywhere else in the engine.
class GpuTexture {
public:
    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Uploads again only when the pixels changed since the last upload.
    void update(const Texture& texture);
    GLuint name() const { return texture_; }

private:
    GLuint texture_ = 0;
    std::uint64_t version_ = 0;
    bool uploaded_ = false;
};

}  // namespace engine
