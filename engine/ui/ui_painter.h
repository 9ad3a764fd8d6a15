#pragma once
#include "engine/ui/font_library.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Image;
class Label;

// Turns a layout into triangles: each element's image, then its label, in draw order, with the
// buttons' looks applied and a ring around the focused button.
class UiPainter {
public:
    explicit UiPainter(const FontLibrary& fonts) : fonts_(fonts) {}

    void paint(const UiLayout& layout, UiDrawList& out);

private:
    void paintImage(const UiElement& element, const Image& image, UiDrawList& out) const;
    void paintLabel(const UiElement& element, const Label& label, UiDrawList& out);
    void paintFocusRing(const UiElement& element, UiDrawList& out) const;

    const FontLibrary& fonts_;
};

}  // namespace engine
