#pragma once

namespace engine {

class Input;

// What opens and closes the inspector: F1 on a keyboard, or three fingers held on a touch
// screen for half a second. A hold toggles once; the fingers must all lift before the next one.
class InspectorOverlayGesture {
public:
    static constexpr int kFingers = 3;
    static constexpr float kHoldSeconds = 0.5f;

    // Answers whether this frame's input opens or closes the overlay; `frameSeconds` is the time the
    // frame stands for, which goes on while the game is paused.
    bool toggles(const Input& input, float frameSeconds);

private:
    float heldSeconds_ = 0;
    bool holdToggled_ = false;
};

}  // namespace engine
