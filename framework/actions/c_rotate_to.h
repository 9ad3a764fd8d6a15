#pragma once
#include "framework/actions/c_action.h"

namespace framework {

// Turns a scene object by interpolating its three Euler angles, each on its own and linearly:
// there is no wrap-around and no shortest path (from 350 to 10 degrees it turns back through
// 340). The start is read from the local angles and the run writes world angles, which agree for
// an object whose parent is not turned; a _Duration of 0 or less sets the local angles to the
// destination and completes inside runAction.
class CRotateTo : public CAction {
public:
    engine::Vec3 _StartRot{0};
    engine::Vec3 _DestinationRot{0};

    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndRot, float pDuration);

    // Starts from the target's local angles of this moment.
    void runAction() override;
    void setCompletion(float completion) override;

protected:
    void update() override;

    engine::SceneObject* target() const { return mTargetTransform.get(); }
    void rotateFrom(engine::Vec3 startRot);

private:
    engine::Vec3 mvNormalized{0};
    // The turned transform, held through its object so that it reads as absent once destroyed.
    engine::Ref<engine::SceneObject> mTargetTransform;
    engine::Vec3 tempVector{0};
    float mfDistanceMagnitude = 0;
    float mfCompletion = 0;
    float mfRate = 0;
};

}  // namespace framework
