/*
 * Works out where lines break and where each line and the whole block sit, in pixels at the
 * style's scale. The header's visitors drive it: forEachLine calls nextBreak again from each
 * resume position, and forEachGlyph counts the lines first, since the first baseline depends on
 * the block's height.
 */
#include "engine/ui/text_layout.h"

#include <cmath>

namespace engine {

float TextLayout::advance(char32_t codepoint) const {
    const FontAtlas::Glyph* glyph = atlas_.glyph(codepoint);
    return glyph ? glyph->advance * style_.scale : 0.0f;
}

TextLayout::Break TextLayout::nextBreak(std::size_t from) const {
    float width = 0;
    std::size_t lastSpace = std::string_view::npos;
    float widthAtLastSpace = 0;
    std::size_t position = from;
    while (position < text_.size()) {
        const std::size_t at = position;
        const char32_t codepoint = Utf8::next(text_, position);
        if (codepoint == U'\n') return {at, position, width};
        const float step = advance(codepoint);
        // A line takes at least one character, even one wider than the box, so the walk over the
        // text moves on.
        if (style_.wrap && width + step > box_.width && at > from) {
            if (codepoint == U' ') return {at, position, width};
            // In a box 50 wide with characters of 10, "abc defg" overflows at "e": the line ends
            // at byte 3, width 30, and the next begins at byte 4.
            if (lastSpace != std::string_view::npos) return {lastSpace, lastSpace + 1, widthAtLastSpace};
            return {at, at, width};
        }
        if (codepoint == U' ') {
            lastSpace = at;
            widthAtLastSpace = width;
        }
        width += step;
    }
    // Resuming past the end stops the visits; after a final newline the resume position is exactly
    // the end, which gives one more, empty line.
    return {text_.size(), text_.size() + 1, width};
}

int TextLayout::lineCount() const {
    int lines = 0;
    forEachLine([&lines](const Line&) { ++lines; });
    return lines;
}

// Whole pixels between baselines keep every line as crisp as the first.
float TextLayout::lineStep() const { return std::round(atlas_.lineHeight() * style_.scale); }

float TextLayout::firstBaseline(int lines) const {
    const float ascent = atlas_.ascent() * style_.scale;
    const float blockHeight = lineStep() * static_cast<float>(lines);
    const float top = box_.y + box_.height;
    float blockTop = top;
    switch (style_.verticalAlignment) {
        case Label::VerticalAlignment::Top: break;
        // A block taller than the box sticks out equally above and below.
        case Label::VerticalAlignment::Middle: blockTop = top - (box_.height - blockHeight) * 0.5f; break;
        case Label::VerticalAlignment::Bottom: blockTop = box_.y + blockHeight; break;
    }
    // Whole pixels keep the glyphs crisp.
    return std::round(blockTop - ascent);
}

float TextLayout::lineStart(float lineWidth) const {
    switch (style_.alignment) {
        case Label::Alignment::Left: return std::round(box_.x);
        case Label::Alignment::Center: return std::round(box_.x + (box_.width - lineWidth) * 0.5f);
        case Label::Alignment::Right: return std::round(box_.x + box_.width - lineWidth);
    }
    return box_.x;
}

}  // namespace engine
