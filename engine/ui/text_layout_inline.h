#pragma once
// The glyph placement of TextLayout, kept apart so that its header reads as an interface.
#include "engine/render/utf8.h"
#include "engine/ui/text_layout.h"

namespace engine {

template <class Visit>
void TextLayout::placeLine(std::string_view line, float pen, float baseline, Visit& visit) const {
    const float scale = style_.scale;
    std::size_t position = 0;
    while (position < line.size()) {
        const FontAtlas::Glyph* glyph = atlas_.glyph(Utf8::next(line, position));
        if (!glyph) continue;
        const float top = baseline - glyph->offset.y * scale;
        const Rect rect{pen + glyph->offset.x * scale, top - glyph->size.y * scale, glyph->size.x * scale,
                        glyph->size.y * scale};
        if (rect.width > 0 && rect.height > 0) visit(rect, glyph->uv);
        pen += glyph->advance * scale;
    }
}

}  // namespace engine
