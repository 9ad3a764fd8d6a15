/*
 * Walks the text line by line and each line code point by code point, moving a pen along the
 * baseline and adding a quad for each glyph that has an area. The caller's vectors are emptied
 * first, so their storage can serve one text after another.
 */
#include "engine/render/text_mesh_builder.h"

#include "engine/render/utf8.h"

namespace engine {
namespace {

float lineStart(float width, TextMesh::Alignment alignment) {
    switch (alignment) {
        case TextMesh::Alignment::Center: return -width * 0.5f;
        case TextMesh::Alignment::Right: return -width;
        case TextMesh::Alignment::Left: break;
    }
    return 0;
}

void addGlyph(const FontAtlas::Glyph& glyph, Vec2 pen, std::vector<Vertex>& vertices,
              std::vector<std::uint32_t>& indices) {
    // The atlas measures downwards from the baseline; the mesh's y grows upwards.
    const float left = pen.x + glyph.offset.x, right = left + glyph.size.x;
    // With the baseline at -20, an offset of -15 and a height of 15, top is -5 and bottom is -20.
    const float top = pen.y - glyph.offset.y, bottom = top - glyph.size.y;
    const Rect& uv = glyph.uv;
    // Taken before the corners are added: the second glyph starts at 4 and gets indices 4, 5, 6,
    // 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Vec3 normal(0, 0, -1);
    vertices.push_back({{left, top, 0}, normal, {uv.x, uv.y + uv.height}});
    vertices.push_back({{right, top, 0}, normal, {uv.x + uv.width, uv.y + uv.height}});
    vertices.push_back({{right, bottom, 0}, normal, {uv.x + uv.width, uv.y}});
    vertices.push_back({{left, bottom, 0}, normal, {uv.x, uv.y}});
    // Clockwise as the reader sees them: the renderer's front faces.
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + corner);
}

}  // namespace

void TextMeshBuilder::build(const FontAtlas& atlas, std::string_view utf8, TextMesh::Alignment alignment,
                            std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    vertices.clear();
    indices.clear();
    // Puts the first line's top at 0: an ascent of 20 gives a baseline of -20, and a line height
    // of 25 puts the next at -45.
    float baseline = -atlas.ascent();
    std::size_t lineBegin = 0;
    // Equality lets an empty last line through; the step past the line's end then finishes the
    // loop.
    while (lineBegin <= utf8.size()) {
        const std::size_t newline = utf8.find('\n', lineBegin);
        const std::size_t lineEnd = newline == std::string_view::npos ? utf8.size() : newline;
        const std::string_view line = utf8.substr(lineBegin, lineEnd - lineBegin);
        Vec2 pen(lineStart(atlas.measure(line), alignment), baseline);
        for (std::size_t position = 0; position < line.size();) {
            // next() has to move `position` on, as the loop has no step of its own. A code point
            // without a glyph takes no room.
            const FontAtlas::Glyph* glyph = atlas.glyph(Utf8::next(line, position));
            if (!glyph) continue;
            // A glyph without area, such as a space, only moves the pen.
            if (glyph->size.x > 0 && glyph->size.y > 0) addGlyph(*glyph, pen, vertices, indices);
            pen.x += glyph->advance;
        }
        baseline -= atlas.lineHeight();
        lineBegin = lineEnd + 1;
    }
}

}  // namespace engine
