#pragma once
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/font_atlas.h"
#include "engine/ui/label.h"

namespace engine {

// Breaks text into lines and places its glyphs in a box (pixels, origin bottom-left): explicit
// line breaks always, word wrap at spaces when asked (a word longer than the box breaks where it
// must), each line aligned left, centred or right, the block aligned top, middle or bottom.
class TextLayout {
public:
    struct Style {
        float scale = 1;  // drawn size / the atlas' baked size
        Label::Alignment alignment = Label::Alignment::Center;
        Label::VerticalAlignment verticalAlignment = Label::VerticalAlignment::Middle;
        bool wrap = false;
    };
    struct Line {
        std::string_view text;
        float width;
    };

    TextLayout(const FontAtlas& atlas, std::string_view text, const Rect& box, Style style)
        : atlas_(atlas), text_(text), box_(box), style_(style) {}

    // Visits each line with its width.
    template <class Visit>
    void forEachLine(Visit&& visit) const {
        std::size_t position = 0;
        while (position <= text_.size()) {
            const Break next = nextBreak(position);
            visit(Line{text_.substr(position, next.end - position), next.width});
            if (next.resume > text_.size()) break;
            position = next.resume;
        }
    }
    int lineCount() const;

    // Visits every glyph that shows: its rectangle on the screen and its uv region in the atlas.
    template <class Visit>
    void forEachGlyph(Visit&& visit) const {
        const float step = lineStep();
        float baseline = firstBaseline(lineCount());
        forEachLine([&](const Line& line) {
            float pen = lineStart(line.width);
            placeLine(line.text, pen, baseline, visit);
            baseline -= step;
        });
    }

private:
    struct Break {
        std::size_t end;     // one past the line's last byte
        std::size_t resume;  // where the next line begins; past the end when this was the last
        float width;
    };

    Break nextBreak(std::size_t from) const;
    float advance(char32_t codepoint) const;
    float lineStep() const;
    float firstBaseline(int lines) const;
    float lineStart(float lineWidth) const;

    template <class Visit>
    void placeLine(std::string_view line, float pen, float baseline, Visit& visit) const;

    const FontAtlas& atlas_;
    std::string_view text_;
    Rect box_;
    Style style_;
};

}  // namespace engine

#include "engine/ui/text_layout_inline.h"
