#pragma once
#include "framework/actions/tween_action.h"

namespace framework {

// Scales _TargetSceneObject from its local scale to _DestinationScale along _Curve: the curve
// takes the progress 0..1 and gives the fraction of the change (0 the start scale, 1 the
// destination; beyond them it overshoots). As for CScale3d, a _Duration of 0 runs without end
// and a negative one writes nothing.
class CScale3dCurve : public TweenAction<engine::Vec3> {
public:
    CScale3dCurve()
        : TweenAction({.zeroDuration = ZeroDuration::RunWithoutEnd, .writesAStillLine = true,
                       .holdsBelowZero = true}) {}

    engine::Ref<engine::SceneObject> _TargetSceneObject;
    // Read from the target at runAction.
    engine::Vec3 _StartScale{0};
    engine::Vec3 _DestinationScale{0};
    // Required.
    engine::HermiteCurve _Curve;

    // The transform is fetched later, at runAction.
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration);

    void runAction() override;

protected:
    bool hasTarget() const override { return mSceneObjTransform.get() != nullptr; }
    engine::Vec3 read() const override { return mSceneObjTransform->transform().localScale(); }
    void write(const engine::Vec3& scale) override { mSceneObjTransform->transform().setLocalScale(scale); }
    engine::Vec3& startValue() override { return _StartScale; }
    const engine::Vec3& destinationValue() const override { return _DestinationScale; }
    // The curve scales the whole difference, not a unit direction.
    engine::Vec3 valueAt(float completion) override {
        return _StartScale + (_DestinationScale - _StartScale) * _Curve.evaluate(completion);
    }

private:
    // The target as it was at runAction: a later change of _TargetSceneObject waits for the next run.
    engine::Ref<engine::SceneObject> mSceneObjTransform;
};

}  // namespace framework
