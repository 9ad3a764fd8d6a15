#include "engine/render/font_atlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/platform/asset_files.h"
#include "engine/render/distance_field.h"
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

// The bake of one font at one size: where each glyph lies in a square coverage bitmap.
struct Bake {
    int side = 0;
    std::vector<unsigned char> coverage;
    std::vector<stbtt_packedchar> packed;
};

std::optional<Bake> bake(const std::vector<unsigned char>& font, float pixelHeight) {
    // The reader trusts its input, so anything without a font signature stops here.
    stbtt_fontinfo info;
    if (font.size() < 12 || pixelHeight <= 0) return std::nullopt;
    const int offset = stbtt_GetFontOffsetForIndex(font.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, font.data(), offset)) return std::nullopt;
    Bake result;
    if (!pack(font, pixelHeight, result.side, result.coverage, result.packed)) return std::nullopt;
    return result;
}

// A distance field keeps this many bake pixels of distance around each glyph's edge: enough
// for a pixel of anti-aliasing when drawn at a quarter of the bake size.
constexpr int kFieldReach = 6;
constexpr unsigned char kFieldOnEdge = 128;
constexpr float kFieldStepsPerPixel = 128.0f / kFieldReach;
// A glyph's quad keeps this much of the reach around the outline: room for its anti-aliasing
// without quads reaching far into their neighbours'.
constexpr int kQuadMargin = 2;

struct PlacedGlyph {
    char32_t codepoint;
    int x = 0, y = 0, width = 0, height = 0;  // in the field bitmap, rows from the top
    int left = 0, top = 0;                    // from the pen on the baseline, y growing downwards
    float advance = 0;
};

struct FieldBake {
    int width = 0, height = 0;
    std::vector<unsigned char> field;
    std::vector<PlacedGlyph> glyphs;
};

// Places the glyphs' rectangles, one pixel apart, in a bitmap of the given width that grows in
// height until they all fit.
bool placeRectangles(std::vector<PlacedGlyph>& glyphs, int width, int& height) {
    std::vector<stbrp_rect> rects(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        rects[i] = {static_cast<int>(i), glyphs[i].width + 1, glyphs[i].height + 1, 0, 0, 0};
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    for (height = 64; height <= 4096; height *= 2) {
        stbrp_context context;
        stbrp_init_target(&context, width, height, nodes.data(), width);
        if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) continue;
        for (const stbrp_rect& rect : rects) {
            glyphs[static_cast<std::size_t>(rect.id)].x = rect.x;
            glyphs[static_cast<std::size_t>(rect.id)].y = rect.y;
        }
        return true;
    }
    return false;
}

// A glyph's box with room for the field's reach around it, and its advance; no pixels yet.
PlacedGlyph measureGlyph(const stbtt_fontinfo& info, float scale, int codepoint) {
    PlacedGlyph glyph{static_cast<char32_t>(codepoint)};
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, codepoint, &advance, &bearing);
    glyph.advance = advance * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info, codepoint, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return glyph;
    glyph.width = x1 - x0 + 2 * kFieldReach;
    glyph.height = y1 - y0 + 2 * kFieldReach;
    glyph.left = x0 - kFieldReach;
    glyph.top = y0 - kFieldReach;
    return glyph;
}

// Rasterises a placed glyph's coverage and writes its distance field into its place in the bake.
void drawField(const stbtt_fontinfo& info, float scale, const PlacedGlyph& glyph, FieldBake& bake) {
    if (glyph.width == 0) return;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    stbtt_MakeCodepointBitmap(&info, coverage.data() + kFieldReach * glyph.width + kFieldReach,
                              glyph.width - 2 * kFieldReach, glyph.height - 2 * kFieldReach, glyph.width, scale, scale,
                              static_cast<int>(glyph.codepoint));
    const std::vector<std::uint8_t> field =
        DistanceField::fromCoverage(coverage, glyph.width, glyph.height, kFieldOnEdge, kFieldStepsPerPixel);
    for (int row = 0; row < glyph.height; ++row)
        std::copy_n(field.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width, glyph.width,
                    bake.field.begin() + static_cast<std::ptrdiff_t>((glyph.y + row) * bake.width + glyph.x));
}

// The glyphs are measured and placed before any is drawn, so that the bitmap is made first and
// each glyph's field is drawn straight into it: the bake's own memory stays below what it
// briefly needs per glyph, and nothing it used lingers in the allocator after it is uploaded.
std::optional<FieldBake> bakeField(const std::vector<unsigned char>& font, float pixelHeight, int width) {
    stbtt_fontinfo info;
    if (font.size() < 12 || pixelHeight <= 0) return std::nullopt;
    const int offset = stbtt_GetFontOffsetForIndex(font.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, font.data(), offset)) return std::nullopt;
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);

    FieldBake result;
    for (const auto& range : kRanges)
        for (int i = 0; i < range.count; ++i) result.glyphs.push_back(measureGlyph(info, scale, range.first + i));
    result.width = width;
    if (!placeRectangles(result.glyphs, width, result.height)) return std::nullopt;
    result.field.assign(static_cast<std::size_t>(width) * result.height, 0);
    for (const PlacedGlyph& glyph : result.glyphs) drawField(info, scale, glyph, result);
    return result;
}

}  // namespace

std::shared_ptr<FontAtlas> FontAtlas::load(const std::filesystem::path& ttf, float pixelHeight) {
    const std::vector<unsigned char> font = readFile(ttf);
    std::optional<Bake> baked = bake(font, pixelHeight);
    if (!baked) return nullptr;
    auto atlas = std::make_shared<FontAtlas>();
    atlas->setLineMetrics(font, pixelHeight);

    const float inverseSide = 1.0f / baked->side;
    int at = 0;
    for (const auto& range : kRanges) {
        for (int i = 0; i < range.count; ++i, ++at) {
            const stbtt_packedchar& c = baked->packed[at];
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

    // Baked again from the file, the same bitmap comes back.
    atlas->setTexture("font " + ttf.stem().string(), baked->side, baked->side, std::move(baked->coverage),
                      [ttf, pixelHeight] {
                          std::optional<Bake> again = bake(readFile(ttf), pixelHeight);
                          return again ? std::move(again->coverage) : std::vector<unsigned char>{};
                      });
    return atlas;
}

std::shared_ptr<FontAtlas> FontAtlas::loadDistanceField(const std::filesystem::path& ttf, float pixelHeight,
                                                         int textureWidth) {
    const std::vector<unsigned char> font = readFile(ttf);
    std::optional<FieldBake> baked = bakeField(font, pixelHeight, textureWidth);
    if (!baked) return nullptr;
    auto atlas = std::make_shared<FontAtlas>();
    atlas->setLineMetrics(font, pixelHeight);
    atlas->distanceField_ = DistanceField{kFieldOnEdge / 255.0f, kFieldStepsPerPixel / 255.0f};

    const float inverseWidth = 1.0f / baked->width, inverseHeight = 1.0f / baked->height;
    constexpr int trim = kFieldReach - kQuadMargin;
    for (PlacedGlyph placed : baked->glyphs) {
        if (placed.width > 2 * trim && placed.height > 2 * trim) {
            placed.x += trim;
            placed.y += trim;
            placed.left += trim;
            placed.top += trim;
            placed.width -= 2 * trim;
            placed.height -= 2 * trim;
        }
        Glyph glyph;
        glyph.size = {static_cast<float>(placed.width), static_cast<float>(placed.height)};
        glyph.offset = {static_cast<float>(placed.left), static_cast<float>(placed.top)};
        glyph.advance = placed.advance;
        // Bitmap rows run from the top; texture coordinates start at the bottom.
        glyph.uv = {placed.x * inverseWidth, 1.0f - (placed.y + placed.height) * inverseHeight,
                    placed.width * inverseWidth, placed.height * inverseHeight};
        atlas->glyphs_.emplace(placed.codepoint, glyph);
    }

    atlas->setTexture("distance field " + ttf.stem().string(), baked->width, baked->height, std::move(baked->field),
                      [ttf, pixelHeight, textureWidth] {
                          std::optional<FieldBake> again = bakeField(readFile(ttf), pixelHeight, textureWidth);
                          return again ? std::move(again->field) : std::vector<unsigned char>{};
                      });
    return atlas;
}

void FontAtlas::setLineMetrics(const std::vector<unsigned char>& font, float pixelHeight) {
    stbtt_fontinfo info;
    stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0));
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    ascent_ = ascent * scale;
    lineHeight_ = (ascent - descent + lineGap) * scale;
}

void FontAtlas::setTexture(std::string name, int width, int height, std::vector<unsigned char> pixels,
                           Texture::PixelSource bakeAgain) {
    texture_ = std::make_shared<Texture>(std::move(name), width, height, std::move(pixels), Texture::Format::Coverage);
    texture_->wrap = Texture::Wrap::Clamp;
    texture_->mipmaps = false;
    texture_->setPixelSource(std::move(bakeAgain));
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
