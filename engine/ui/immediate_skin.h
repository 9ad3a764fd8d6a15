#pragma once
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_theme.h"

namespace engine {

// How the immediate-mode GUI draws its labels and horizontal sliders. Sizes are screen pixels.
// A thumb size of 0 follows the slider's rectangle; a fixed size keeps the thumb that big
// whatever rectangle the slider is given.
class ImmediateSkin {
public:
    struct TextStyle {
        float fontSize = 22;
        Color color = UiTheme::kText;
        Label::Alignment alignment = Label::Alignment::Left;
        bool wrap = true;
    };
    struct TrackStyle {
        float height = 10;  // 0: the slider's full height
        float cornerRadius = 5;
        Color color = UiTheme::kTrack;
        Color fill = UiTheme::kAccent;
    };
    struct ThumbStyle {
        float fixedWidth = 0;
        float fixedHeight = 0;
        float cornerRadius = 6;
        Color color = UiTheme::kHandle;
        Color heldColor = UiTheme::kFocusRing;
    };

    TextStyle label;
    TrackStyle horizontalSlider;
    ThumbStyle horizontalSliderThumb;
};

}  // namespace engine
