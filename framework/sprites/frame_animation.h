#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "framework/actions/c_action.h"

namespace framework {

// Plays one named animation of the AnimationFrameHandler on its own scene object: at fixed
// intervals it shows the next frame of the atlas by rewriting the texture offset and scale of the
// object's renderer's material, and resizes the anchor so that frames of different pixel sizes
// keep their proportions. It keeps its own time (always the real frame time) and its own
// completion: it never reports to a parent action, so it does not belong inside a composite.
class FrameAnimation : public CAction {
public:
    using animationComplete = std::function<void(FrameAnimation& completed)>;

    // Resized with the frames; taken from the handler at runAction.
    engine::Ref<engine::SceneObject> _anchor;
    // Further cycles to play: 0 none, n > 0 n more, negative for ever. Counts down.
    int _repeatCount = 0;
    bool _returnToOriginalFrame = false;
    engine::Vec2 _scale{0.5f, 0.5f};
    // One UV rectangle (u, v, su, sv) a frame, in playing order; zero for a frame without a record.
    std::vector<engine::Vec4> uvCoords;
    std::string animationName;
    // The texture offset (x, y) and scale (z, w) on show at runAction.
    engine::Vec4 originalUV{0};
    // The anchor's local scale at runAction.
    engine::Vec3 originalScale{0};
    // Told when the last cycle ends.
    animationComplete animationCompleteCallBack;

    // Starts the animation; does nothing unless it is in ActionNotRunning. The step count, the
    // gathered time and the frame on show are kept, so a stopped animation goes on from there.
    void runAction() override;
    // Back to ActionNotRunning where it stands, so that runAction starts it again.
    void stopAction();
    void ActionWith(float duration);
    void ActionWith(float duration, int repeat);

    void describe(engine::Inspector& inspector) const override;

protected:
    void update() override;

private:
    engine::Material& material() const;
    void StepAnimation();
    // The end of a cycle; not CAction::OnActionComplete, and no parent is told.
    void onActionComplete();
    void setScale(engine::Vec2 pScale);
    // How much the anchor grows on one axis for a frame of size `size`, against the frame on show
    // at runAction; a zero size then leaves the axis at its original scale instead of making it
    // infinite or undefined.
    static float growth(float size, float originalSize);

    int mfCompletion = 0;  // steps taken in the current cycle
    float mfDurationPerFrame = 1;
    float mfTime = 0;
    int curFrameNumber = 0;
};

}  // namespace framework
