#pragma once
#include "framework/actions/tween_action.h"

namespace framework {

// Moves a scene object's local position along a straight line at constant speed. A _Duration of
// 0 or less jumps to the destination and completes inside runAction.
class CMoveTo : public TweenAction<engine::Vec3> {
public:
    CMoveTo() : TweenAction({.zeroDuration = ZeroDuration::LandAtOnce}) {}

    // The 2-float form keeps the target's local z of this moment.
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec2 pEndPos, float pDuration);
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndPos, float pDuration);

protected:
    bool hasTarget() const override { return mTargetTransform.get() != nullptr; }
    engine::Vec3 read() const override { return mTargetTransform->transform().localPosition(); }
    void write(const engine::Vec3& position) override { mTargetTransform->transform().setLocalPosition(position); }
    engine::Vec3& startValue() override { return _StartPos; }
    const engine::Vec3& destinationValue() const override { return _DestinationPos; }

private:
    engine::Vec3 _StartPos{0};
    engine::Vec3 _DestinationPos{0};
    // The moved transform, held through its object so that it reads as absent once destroyed.
    engine::Ref<engine::SceneObject> mTargetTransform;
};

}  // namespace framework
