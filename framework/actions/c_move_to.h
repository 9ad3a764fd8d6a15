#pragma once
#include "framework/actions/c_action.h"

namespace framework {

// Moves a scene object's local position along a straight line at constant speed. A _Duration of
// 0 or less jumps to the destination and completes inside runAction.
class CMoveTo : public CAction {
public:
    // The 2-float form keeps the target's local z of this moment.
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec2 pEndPos, float pDuration);
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndPos, float pDuration);

    void runAction() override;
    void setCompletion(float completion) override;

protected:
    void update() override;

private:
    engine::Vec3 _StartPos{0};
    engine::Vec3 _DestinationPos{0};
    engine::Vec3 mvNormalized{0};
    // The moved transform, held through its object so that it reads as absent once destroyed.
    engine::Ref<engine::SceneObject> mTargetTransform;
    engine::Vec3 tempVector{0};
    float mfDistanceMagnitude = 0;
    float mfCompletion = 0;
    float mfRate = 0;
};

}  // namespace framework
