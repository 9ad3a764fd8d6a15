/*
 * Multiplies the local x and y scale found at begin by the curve's value, so 1 shows the original
 * size; z stays unchanged.
 */
#include "framework/gui/post_entry_scale.h"

namespace framework {

void PostEntryScale::BeginAnimation() {
    mfTime = 0;
    miTime = 0;
    mfRate = 1 / _Duration;
    _Scale = _CurrentScale = transform().localScale();
    mAnimationActive = true;
}

void PostEntryScale::PerformAnimation() {
    const float v = _Curve.evaluate(mfTime);
    _CurrentScale.x = _Scale.x * v;
    _CurrentScale.y = _Scale.y * v;
    transform().setLocalScale(_CurrentScale);
}

}  // namespace framework
