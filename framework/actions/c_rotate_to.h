#pragma once
#include "framework/actions/tween_action.h"

namespace framework {

// Turns a scene object by interpolating its three Euler angles, each on its own and linearly:
// there is no wrap-around and no shortest path (from 350 to 10 degrees it turns back through
// 340). The start is read from the local angles and the run writes world angles, which agree for
// an object whose parent is not turned; a _Duration of 0 or less sets the local angles to the
// destination and completes inside runAction.
class CRotateTo : public TweenAction<engine::Vec3> {
public:
    CRotateTo() : TweenAction({.zeroDuration = ZeroDuration::LandAtOnce}) {}

    engine::Vec3 _StartRot{0};
    engine::Vec3 _DestinationRot{0};

    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndRot, float pDuration);

protected:
    bool hasTarget() const override { return mTargetTransform.get() != nullptr; }
    engine::Vec3 read() const override { return mTargetTransform->transform().localEulerAngles(); }
    void write(const engine::Vec3& angles) override { mTargetTransform->transform().setEulerAngles(angles); }
    void land(const engine::Vec3& angles) override { mTargetTransform->transform().setLocalEulerAngles(angles); }
    engine::Vec3& startValue() override { return _StartRot; }
    const engine::Vec3& destinationValue() const override { return _DestinationRot; }

private:
    // The turned transform, held through its object so that it reads as absent once destroyed.
    engine::Ref<engine::SceneObject> mTargetTransform;
};

}  // namespace framework
