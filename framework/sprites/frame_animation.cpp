#include "framework/sprites/frame_animation.h"

#include <limits>

#include "engine/core/inspector_reference.h"
#include "framework/sprites/animation_frame_handler.h"

namespace framework {

void FrameAnimation::ActionWith(float duration) { _Duration = duration; }

void FrameAnimation::ActionWith(float duration, int repeat) {
    _Duration = duration;
    _repeatCount = repeat;
}

void FrameAnimation::runAction() {
    if (meState != ActionState::ActionNotRunning) return;
    AnimationFrameHandler& handler = requireSibling<AnimationFrameHandler>();
    uvCoords = handler.getUVCoordForAnimationName(animationName);
    _anchor = handler._anchor;
    const engine::Material& shown = material();
    originalUV = engine::Vec4(shown.mainTextureOffset(), shown.mainTextureScale());
    originalScale = _anchor->transform().localScale();
    meState = ActionState::ActionRun;
    // An animation without frames waits for ever rather than stepping through nothing.
    mfDurationPerFrame = uvCoords.empty() ? std::numeric_limits<float>::infinity()
                                          : _Duration / static_cast<float>(uvCoords.size());
}

void FrameAnimation::stopAction() { meState = ActionState::ActionNotRunning; }

// Time beyond the threshold is dropped: a frame stays on show for a whole number of rendered
// frames, never less than its share of the cycle.
void FrameAnimation::update() {
    if (meState != ActionState::ActionRun) return;
    mfTime += engine().time().deltaTime();
    if (mfTime < mfDurationPerFrame) return;
    StepAnimation();
    mfTime = 0;
}

// A cycle of n steps shows entries 1, 2, ... n − 1 and ends on entry 0.
void FrameAnimation::StepAnimation() {
    const int count = static_cast<int>(uvCoords.size());
    curFrameNumber = (curFrameNumber + 1) % count;
    const engine::Vec4 frame = uvCoords[static_cast<std::size_t>(curFrameNumber)];
    engine::Material& shown = material();
    shown.setMainTextureOffset({frame.x, frame.y});
    shown.setMainTextureScale({frame.z, frame.w});
    _anchor->transform().setLocalScale({growth(frame.z, originalUV.z) * originalScale.x,
                                        growth(frame.w, originalUV.w) * originalScale.y, originalScale.z});
    ++mfCompletion;
    if (mfCompletion >= count) onActionComplete();
}

// A negative count cycles for ever: every later step ends up here again, with the same result.
void FrameAnimation::onActionComplete() {
    if (_repeatCount < 0) return;
    if (_repeatCount > 0) {
        --_repeatCount;
        mfCompletion = 0;  // still running: the next cycle simply follows
        return;
    }
    meState = ActionState::ActionComplete;
    if (animationCompleteCallBack) animationCompleteCallBack(*this);
}

void FrameAnimation::setScale(engine::Vec2 pScale) { _scale = pScale; }

float FrameAnimation::growth(float size, float originalSize) { return originalSize == 0 ? 1 : size / originalSize; }

engine::Material& FrameAnimation::material() const { return requireSibling<AnimationFrameHandler>().frameMaterial(); }

void FrameAnimation::describe(engine::Inspector& inspector) const {
    CAction::describe(inspector);
    inspector.field("animation name", animationName);
    inspector.field("frames", static_cast<int>(uvCoords.size()));
    inspector.field("current frame", curFrameNumber);
    inspector.field("repeat count", _repeatCount);
    inspector.field("return to original frame", _returnToOriginalFrame);
    inspector.field("scale", _scale);
    engine::describeReference(inspector, "anchor", _anchor);
}

}  // namespace framework
