#pragma once
#include "framework/actions/c_action.h"

namespace framework {

// Changes a scene object's local scale along a straight line at constant speed. A _Duration of 0
// or less sets the destination and completes inside runAction.
class CScaleTo : public CAction {
public:
    // Read from the target at runAction.
    engine::Vec3 _StartScale{0};
    engine::Vec3 _DestinationScale{0};

    // The 2-float form keeps the target's local z scale of this moment.
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec2 pEndScale, float pDuration);
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration);

    void runAction() override;
    void setCompletion(float completion) override;

protected:
    void update() override;

private:
    engine::Vec3 mvNormalized{0};
    // The scaled transform, held through its object so that it reads as absent once destroyed.
    engine::Ref<engine::SceneObject> mTargetTransform;
    engine::Vec3 tempVector{0};
    float mfDistanceMagnitude = 0;
    float mfCompletion = 0;
    float mfRate = 0;
};

}  // namespace framework
