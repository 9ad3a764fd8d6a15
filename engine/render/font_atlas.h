#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// A TrueType font baked at one pixel height into a one-channel texture: printable ASCII and
// Latin-1. The channel is sampled as alpha over white, so a tint colour shows as it is. It holds
// either each glyph's coverage, drawn at the bake size, or a distance field: the distance to the
// glyph's edge, which draws sharp edges at any size near the bake's.
class FontAtlas {
public:
    // How a distance field's alpha reads: `onEdge` on the outline, rising by `perPixel` for each
    // bake pixel further inside (falling outside).
    struct DistanceField {
        float onEdge;
        float perPixel;
    };

    struct Glyph {
        Vec2 size;      // pixels at bake size
        Vec2 offset;    // from the pen on the baseline to the top-left corner, y growing downwards
        float advance;  // pen movement to the next glyph
        Rect uv;        // in the texture, origin bottom-left
    };

    // Null when the file cannot be read or is not a font.
    static std::shared_ptr<FontAtlas> load(const std::filesystem::path& ttf, float pixelHeight);
    // The distance field of the font's glyphs, in a texture of the given width.
    static std::shared_ptr<FontAtlas> loadDistanceField(const std::filesystem::path& ttf, float pixelHeight,
                                                        int textureWidth);

    // Null for a code point that was not baked.
    const Glyph* glyph(char32_t codepoint) const;
    // Distance between baselines, and from the baseline up to the top of the tallest glyphs.
    float lineHeight() const { return lineHeight_; }
    float ascent() const { return ascent_; }
    // Width of the widest line; code points without a glyph take no room.
    float measure(std::string_view utf8) const;
    const TextureRef& texture() const { return texture_; }
    // Absent for a coverage bake.
    const std::optional<DistanceField>& distanceField() const { return distanceField_; }

private:
    // The line's ascent and height at the baked pixel height, from the font's own metrics.
    void setLineMetrics(const std::vector<unsigned char>& font, float pixelHeight);
    // The baked pixels as a clamped texture without mipmaps; once uploaded they live in the GL
    // only, and a new GL context gets them baked again through `bakeAgain`.
    void setTexture(std::string name, int width, int height, std::vector<unsigned char> pixels,
                    Texture::PixelSource bakeAgain);

    std::unordered_map<char32_t, Glyph> glyphs_;
    float lineHeight_ = 0;
    float ascent_ = 0;
    TextureRef texture_;
    std::optional<DistanceField> distanceField_;
};

using FontAtlasRef = std::shared_ptr<FontAtlas>;

}  // namespace engine
