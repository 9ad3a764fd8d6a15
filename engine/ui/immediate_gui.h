#pragma once
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/immediate_skin.h"

namespace engine {

// The immediate-mode GUI that components draw from their GUI-draw callback. Rectangles are screen
// pixels with the origin at the top-left, as immediate-mode GUIs have them. Outside a GUI-draw
// callback the calls do nothing (and the slider answers the value it was given).
class ImmediateGui {
public:
    // The skin for the rest of this GUI frame; each frame starts with the default skin.
    static void setSkin(const ImmediateSkin& skin);
    static ImmediateSkin skin();

    static void label(const Rect& rect, std::string_view text);
    // Draws a slider and answers its value after this frame's input, within [minValue, maxValue].
    static float horizontalSlider(const Rect& rect, float value, float minValue, float maxValue);
};

}  // namespace engine
