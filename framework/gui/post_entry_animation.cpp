/*
 * Advances the effect clock and performs the effect once per active frame.
 */
#include "framework/gui/post_entry_animation.h"

namespace framework {

void PostEntryAnimation::BeginAnimation() {
    mfTime = 0;
    miTime = 0;
    mAnimationActive = true;
}

void PostEntryAnimation::update() {
    if (!mAnimationActive) return;
    mfTime += mfRate * step();
    miTime = static_cast<int>(mfTime);
    // Removes the whole part: 2.25 becomes 0.25.
    if (mfTime >= 2) mfTime -= static_cast<float>(miTime);
    PerformAnimation();
}

}  // namespace framework
