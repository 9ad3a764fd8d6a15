/*
 * Fades a sibling image, or a label when there is no image, from its colour at the start towards
 * the end colour along a curve.
 */
#include "framework/gui/post_entry_color_change.h"

namespace framework {

void PostEntryColorChange::BeginAnimation() {
    mfTime = 0;
    miTime = 0;
    // A duration of 2 gives rate 0.5, so the curve time reaches 1 after 2 seconds of steps; the
    // duration must be above zero.
    mfRate = 1 / _Duration;
    mGUITexture = sibling<engine::Image>();
    mGUIText = sibling<engine::Label>();
    if (mGUITexture)
        mV4StartColor = mGUITexture->color();
    else if (mGUIText)
        mV4StartColor = mGUIText->color();
    else
        mV4StartColor = {1, 1, 1, 0};
    mV4EndColor = _EndColor;
    mV4ColorDifference = mV4EndColor - mV4StartColor;
    mV4CurrentColor = mV4StartColor;
    mAnimationActive = true;
}

void PostEntryColorChange::PerformAnimation() {
    mV4CurrentColor = mV4StartColor + mV4ColorDifference * _Curve.evaluate(mfTime);
    mCurrentColor = mV4CurrentColor;
    if (mGUITexture)
        mGUITexture->setColor(mCurrentColor);
    else if (mGUIText)
        mGUIText->setColor(mCurrentColor);
}

}  // namespace framework
