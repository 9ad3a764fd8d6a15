/*
 * Adds up frame time while enough fingers are down and reports one toggle per hold, with the F1
 * press as the other way in.
 */
#include "engine/ui/inspector_overlay_gesture.h"

#include "engine/input/input.h"

namespace engine {

bool InspectorOverlayGesture::toggles(const Input& input, float frameSeconds) {
    if (input.fingersDown() == 0) {
        heldSeconds_ = 0;
        holdToggled_ = false;
    } else if (input.fingersDown() >= kFingers && !holdToggled_) {
        heldSeconds_ += frameSeconds;
        if (heldSeconds_ >= kHoldSeconds) {
            holdToggled_ = true;
            return true;
        }
    } else if (input.fingersDown() < kFingers) {
        // Dropping to one or two fingers loses the time gathered: 0.3 s, a lift and 0.3 s more
        // make no toggle.
        heldSeconds_ = 0;
    }
    return input.rawKeyPressed("F1");
}

}  // namespace engine
