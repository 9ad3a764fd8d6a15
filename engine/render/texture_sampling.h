#pragma once

#include "engine/render/texture.h"

namespace engine {

// Gives the GL texture bound to GL_TEXTURE_2D the filter, mipmaps and wrap that the texture asks
// for. Its pixels must be uploaded first: the mipmaps are made from them.
void applyTextureSampling(const Texture& texture);

}  // namespace engine
