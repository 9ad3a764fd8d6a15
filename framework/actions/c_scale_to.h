#pragma once
#include "framework/actions/tween_action.h"

namespace framework {

// Changes a scene object's local scale along a straight line at constant speed. A _Duration of 0
// or less sets the destination and completes inside runAction.
class CScaleTo : public TweenAction<engine::Vec3> {
public:
    CScaleTo() : TweenAction({.zeroDuration = ZeroDuration::LandAtOnce}) {}

    // Read from the target at runAction.
    engine::Vec3 _StartScale{0};
    engine::Vec3 _DestinationScale{0};

    // The 2-float form keeps the target's local z scale of this moment.
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec2 pEndScale, float pDuration);
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration);

protected:
    bool hasTarget() const override { return mTargetTransform.get() != nullptr; }
    engine::Vec3 read() const override { return mTargetTransform->transform().localScale(); }
    void write(const engine::Vec3& scale) override { mTargetTransform->transform().setLocalScale(scale); }
    engine::Vec3& startValue() override { return _StartScale; }
    const engine::Vec3& destinationValue() const override { return _DestinationScale; }

private:
    // The scaled transform, held through its object so that it reads as absent once destroyed.
    engine::Ref<engine::SceneObject> mTargetTransform;
};

}  // namespace framework
