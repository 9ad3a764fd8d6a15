#include "engine/render/font_atlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/asset_files.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

struct CodepointRange {
    int first;
    int count;
};
// Printable ASCII and the printable half of Latin-1.
constexpr std::array<CodepointRange, 2> kRanges{{{0x20, 0x7F - 0x20}, {0xA0, 0x100 - 0xA0}}};
constexpr int kPadding = 2;
// Two samples across make small text on slanted 3D surfaces noticeably smoother.
constexpr int kHorizontalOversampling = 2;

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::string failure;
    return AssetFiles::game().read(path.generic_string(), failure).value_or(std::vector<unsigned char>{});
}

// Packs every range into a square coverage bitmap, growing the square until all glyphs fit.
bool pack(const std::vector<unsigned char>& font, float pixelHeight, int& side, std::vector<unsigned char>& coverage,
          std::vector<stbtt_packedchar>& packed) {
    int total = 0;
    for (const auto& range : kRanges) total += range.count;
    packed.assign(total, {});
    for (side = 128; side <= 4096; side *= 2) {
        coverage.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context context;
        if (!stbtt_PackBegin(&context, coverage.data(), side, side, 0, kPadding, nullptr)) return false;
        stbtt_PackSetOversampling(&context, kHorizontalOversampling, 1);
        std::vector<stbtt_pack_range> ranges;
        int at = 0;
        for (const auto& range : kRanges) {
            stbtt_pack_range packRange{};
            packRange.font_size = pixelHeight;
            packRange.first_unicode_codepoint_in_range = range.first;
            packRange.num_chars = range.count;
            packRange.chardata_for_range = packed.data() + at;
            ranges.push_back(packRange);
            at += range.count;
        }
        const bool fitted = stbtt_PackFontRanges(&context, font.data(), 0, ranges.data(),
                                                 static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&context);
        if (fitted) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<FontAtlas> FontAtlas::load(const std::filesystem::path& ttf, float pixelHeight) {
    const std::vector<unsigned char> font = readFile(ttf);
    // The reader trusts its input, so anything without a font signature stops here.
    if (font.size() < 12 || pixelHeight <= 0) return nullptr;
    const int offset = stbtt_GetFontOffsetForIndex(font.data(), 0);
    stbtt_fontinfo info;
    if (offset < 0 || !stbtt_InitFont(&info, font.data(), offset)) return nullptr;

    int side = 0;
    std::vector<unsigned char> coverage;
    std::vector<stbtt_packedchar> packed;
    if (!pack(font, pixelHeight, side, coverage, packed)) return nullptr;

    auto atlas = std::make_shared<FontAtlas>();
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    atlas->ascent_ = ascent * scale;
    atlas->lineHeight_ = (ascent - descent + lineGap) * scale;

    const float inverseSide = 1.0f / side;
    int at = 0;
    for (const auto& range : kRanges) {
        for (int i = 0; i < range.count; ++i, ++at) {
            const stbtt_packedchar& c = packed[at];
            Glyph glyph;
            glyph.size = {c.xoff2 - c.xoff, c.yoff2 - c.yoff};
            glyph.offset = {c.xoff, c.yoff};
            glyph.advance = c.xadvance;
            // Bitmap rows run from the top; texture coordinates start at the bottom.
            glyph.uv = {c.x0 * inverseSide, 1.0f - c.y1 * inverseSide, (c.x1 - c.x0) * inverseSide,
                        (c.y1 - c.y0) * inverseSide};
            atlas->glyphs_.emplace(static_cast<char32_t>(range.first + i), glyph);
        }
    }

    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    atlas->texture_ = std::make_shared<Texture>("font " + ttf.stem().string(), side, side, std::move(rgba));
    atlas->texture_->wrap = Texture::Wrap::Clamp;
    atlas->texture_->mipmaps = false;
    return atlas;
}

const FontAtlas::Glyph* FontAtlas::glyph(char32_t codepoint) const {
    const auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float FontAtlas::measure(std::string_view utf8) const {
    float widest = 0, line = 0;
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t codepoint = Utf8::next(utf8, position);
        if (codepoint == U'\n') {
            widest = std::max(widest, line);
            line = 0;
        } else if (const Glyph* found = glyph(codepoint)) {
            line += found->advance;
        }
    }
    return std::max(widest, line);
}

}  // namespace engine
