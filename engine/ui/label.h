/*
 * Holds a label's text and the way it should look as plain data, with no drawing code of its own,
 * and reports part of it to an inspector on request.
 */
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/inspector.h"
#include "engine/core/math.h"

namespace engine {

// A text label in the UI, laid out in its object's UI rectangle.
class Label : public Component {
public:
    enum class Alignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    const std::string& text() const { return text_; }
    // Taken by value and moved in, so passing a temporary string costs no copy of its characters.
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float fontSize = 32;  // reference pixels
    bool bold = false;
    bool wrap = false;
    Alignment alignment = Alignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    void describe(Inspector& inspector) const override {
        // The view points into text_, so an inspector that wants the text beyond a later setText
        // must copy it.
        inspector.field("text", std::string_view(text_));
        inspector.field("colour", color_);
        inspector.field("font size", fontSize);
        inspector.field("bold", bold);
        inspector.field("wrap", wrap);
    }

private:
    std::string text_;
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
