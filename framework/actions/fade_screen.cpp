/*
 * Fades a sibling image over time. start captures the colours and the rate, and update adds up the
 * time and passes the progress to showColorAt. Once the duration is reached, finish takes over and
 * no more colours are written.
 */
#include "framework/actions/fade_screen.h"

#include "engine/core/inspector_reference.h"

namespace framework {

void FadeScreen::start() {
    engine::Image& image = requireSibling<engine::Image>();
    mGUITexture = &image;
    mV4StartColor = image.color();
    mV4CurrentColor = mV4StartColor;
    mCurrentColor = mV4StartColor;
    // Copied once, so a change of _EndColor during the fade has no effect.
    mV4EndColor = _EndColor;
    mV4ColorDifference = mV4EndColor - mV4StartColor;
    // A _Duration of 0 or less needs no rate: the first update finishes before using it.
    if (_Duration > 0) mfRate = 1 / _Duration;
    mfTime = 0;
    mAnimationActive = true;
}

void FadeScreen::update() {
    if (!mAnimationActive) return;
    mfTime += _FrameRateDependant ? engine().time().deltaTime() : kFixedStep;
    if (mfTime >= _Duration) {
        finish();
        return;
    }
    showColorAt(mfRate * mfTime);
}

// The last frame writes no colour: the image goes with the object.
void FadeScreen::finish() {
    // Cleared first, so that a further update cannot finish the fade again.
    mAnimationActive = false;
    object().destroy();
    if (_CallBack) _CallBack();
}

void FadeScreen::showColorAt(float progress) {
    const float fraction = _Curve.evaluate(progress);
    // A channel going from 0.2 to 1 with a curve value of 0.25 shows 0.2 + 0.8 * 0.25 = 0.4.
    mV4CurrentColor = mV4StartColor + mV4ColorDifference * fraction;
    mCurrentColor = mV4CurrentColor;
    if (engine::Image* image = mGUITexture.get()) image->setColor(mCurrentColor);
}

void FadeScreen::describe(engine::Inspector& inspector) const {
    inspector.field("duration", _Duration);
    inspector.field("frame rate dependant", _FrameRateDependant);
    inspector.field("end colour", _EndColor);
    inspector.field("current colour", mCurrentColor);
    inspector.field("time", mfTime);
    inspector.field("fading", mAnimationActive);
    engine::describeReference(inspector, "image", mGUITexture);
}

}  // namespace framework
