#pragma once
#include "framework/actions/tween_action.h"

namespace framework {

// Scales _TargetSceneObject (a field a scene can set, like the rest) from its local scale to
// _DestinationScale. It always advances by the frame time, whatever _FrameRateDependant says, and
// has no immediate case: a _Duration of 0 gives a rate of 0 and the action runs without end. A
// negative _Duration makes the progress fall: nothing is written then, nothing reported. A run with
// nothing to travel keeps the progress of the previous run, so a re-run after a completion
// completes in its first frame.
class CScale3d : public TweenAction<engine::Vec3> {
public:
    CScale3d()
        : TweenAction({.zeroDuration = ZeroDuration::RunWithoutEnd, .holdsBelowZero = true,
                       .keepsProgressOnAStillLine = true}) {}

    engine::Ref<engine::SceneObject> _TargetSceneObject;
    // Read from the target at runAction.
    engine::Vec3 _StartScale{0};
    engine::Vec3 _DestinationScale{0};

    // The transform is fetched later, at runAction.
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration);

    void runAction() override;

protected:
    bool hasTarget() const override { return mSceneObjTransform.get() != nullptr; }
    engine::Vec3 read() const override { return mSceneObjTransform->transform().localScale(); }
    void write(const engine::Vec3& scale) override { mSceneObjTransform->transform().setLocalScale(scale); }
    engine::Vec3& startValue() override { return _StartScale; }
    const engine::Vec3& destinationValue() const override { return _DestinationScale; }
    float tweenStep() const override { return engine().time().deltaTime(); }

private:
    // The target as it was at runAction: a later change of _TargetSceneObject waits for the next run.
    engine::Ref<engine::SceneObject> mSceneObjTransform;
};

}  // namespace framework
