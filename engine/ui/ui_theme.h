#pragma once
#include "engine/core/math.h"

namespace engine {

// The look every screen shares: a few named colours and sizes in one place. Sizes are reference
// pixels of a 1280 x 720 canvas; text at 30 and more stays readable on a phone held upright.
class UiTheme {
public:
    // Colours.
    static constexpr Color kBackdrop{0.03f, 0.04f, 0.09f, 0.62f};      // dims the 3D picture behind a screen
    static constexpr Color kPanel{0.10f, 0.12f, 0.20f, 1.0f};           // the card a screen sits on, opaque
    static constexpr Color kPanelRaised{0.16f, 0.19f, 0.30f, 1.0f};    // rows and wells inside a panel
    static constexpr Color kPanelEdge{0.32f, 0.38f, 0.56f, 0.55f};
    static constexpr Color kAccent{1.0f, 0.62f, 0.16f, 1.0f};          // primary actions, fills, focus
    static constexpr Color kSecondary{0.24f, 0.29f, 0.44f, 1.0f};      // secondary actions
    static constexpr Color kText{0.96f, 0.97f, 1.0f, 1.0f};
    static constexpr Color kTextOnAccent{0.14f, 0.08f, 0.02f, 1.0f};
    static constexpr Color kTextMuted{0.66f, 0.71f, 0.84f, 1.0f};
    static constexpr Color kTrack{0.05f, 0.06f, 0.12f, 1.0f};
    static constexpr Color kHandle{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kFocusRing{1.0f, 0.86f, 0.42f, 1.0f};
    static constexpr Color kPositive{0.36f, 0.84f, 0.52f, 1.0f};
    static constexpr Color kNegative{0.94f, 0.36f, 0.36f, 1.0f};

    // Sizes.
    static constexpr float kPanelRadius = 28;
    static constexpr float kButtonRadius = 18;
    static constexpr float kButtonHeight = 76;
    static constexpr float kTitleSize = 54;
    static constexpr float kBodySize = 32;
    static constexpr float kSmallSize = 24;
    static constexpr float kTrackHeight = 14;
    static constexpr float kHandleSize = 40;
    static constexpr float kFocusRingWidth = 4;
    static constexpr float kPadding = 32;
};

}  // namespace engine
