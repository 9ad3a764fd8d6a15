/*
 * Offsets the local position found at begin by a distance times the curve's value, so a curve
 * value of 0 is the start and 1 the full move.
 */
#include "framework/gui/post_entry_move.h"

namespace framework {

void PostEntryMove::BeginAnimation() {
    const float width = static_cast<float>(engine().screen().width());
    const float height = static_cast<float>(engine().screen().height());
    mfTime = 0;
    miTime = 0;
    mfCurrentResolution = width / height;
    // At 1080 by 1920 the ratio is 0.5625 and this is about 1.333, so a vertical distance of 100
    // becomes 75.
    mfResMultiplier = mfDefaultResolution / (width / height);
    mfRate = 1 / _Duration;
    _StartPos = _CurrentPosition = transform().localPosition();
    // Stored back on purpose: each begin scales the vertical distance once more.
    _MoveDifference.y = _MoveDifference.y / mfResMultiplier;
    mAnimationActive = true;
}

void PostEntryMove::PerformAnimation() {
    const float v = _Curve.evaluate(mfTime);
    _CurrentPosition.x = _StartPos.x + _MoveDifference.x * v;
    _CurrentPosition.y = _StartPos.y + _MoveDifference.y * v;
    transform().setLocalPosition(_CurrentPosition);
}

}  // namespace framework
