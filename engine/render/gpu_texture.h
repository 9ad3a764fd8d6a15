#pragma once
#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/render/gl_name.h"
#include "engine/render/texture.h"

namespace engine {

// A texture's image in the GL context. Rows are uploaded bottom row first, so that texture
// coordinate v = 0 is the bottom of the image, as everywhere else in the engine.
class GpuTexture {
public:
    GpuTexture() : texture_(GlTexture::generate()) {}

    // Uploads again only when the pixels changed since the last upload.
    void update(Texture& texture);
    GLuint name() const { return texture_.get(); }

private:
    GlTexture texture_;
    std::uint64_t version_ = 0;
    bool uploaded_ = false;
};

}  // namespace engine
