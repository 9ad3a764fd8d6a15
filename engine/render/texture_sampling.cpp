/*
 * Translates a Texture's filter, mipmap and wrap choices into GL parameters of the currently bound
 * 2D texture. Both axes get the same wrap.
 */
#include "engine/render/texture_sampling.h"

#include <GLES3/gl3.h>

namespace engine {

void applyTextureSampling(const Texture& texture) {
    const bool nearest = texture.filter == Texture::Filter::Nearest;
    const GLint magnify = nearest ? GL_NEAREST : GL_LINEAR;
    // Without mipmaps the minifying filter must not be a mipmap one, GL's default: the texture
    // would be incomplete. Magnifying never uses mipmaps.
    GLint minify = magnify;
    if (texture.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        minify = nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
