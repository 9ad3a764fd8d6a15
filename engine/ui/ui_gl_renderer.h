#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

// Draws UI draw lists with OpenGL ES 3 in the context that is current: one shader (textured,
// tinted, with anti-aliased rounded rectangles and rings worked out per pixel), alpha blending,
// no depth. Textures are uploaded on first use and again when their pixels change.
class UiGlRenderer {
public:
    UiGlRenderer();
    ~UiGlRenderer();
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    // False when the shader could not be built; `failure()` then says why.
    bool ready() const { return program_ != 0; }
    const std::string& failure() const { return failure_; }

    void draw(const UiDrawList& list, int screenWidth, int screenHeight);

private:
    struct UploadedTexture {
        std::weak_ptr<Texture> source;
        unsigned name = 0;
        std::uint64_t version = 0;
    };

    unsigned textureFor(const TextureRef& texture);
    void upload(const Texture& texture, UploadedTexture& entry);
    void forgetExpiredTextures();

    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int screenUniform_ = -1;
    int textureUniform_ = -1;
    std::string failure_;
    TextureRef white_;
    std::unordered_map<const Texture*, UploadedTexture> textures_;
};

}  // namespace engine
