#pragma once
#include "framework/actions/c_action.h"

namespace framework {

// Scales _TargetSceneObject (a field a scene can set, like the rest) from its local scale to
// _DestinationScale. It always advances by the frame time, whatever _FrameRateDependant says, and
// has no immediate case: a _Duration of 0 gives a rate of 0 and the action runs without end.
class CScale3d : public CAction {
public:
    engine::Ref<engine::SceneObject> _TargetSceneObject;
    // Read from the target at runAction.
    engine::Vec3 _StartScale{0};
    engine::Vec3 _DestinationScale{0};

    // The transform is fetched later, at runAction.
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration);

    void runAction() override;
    void setCompletion(float completion) override;

protected:
    void update() override;

private:
    engine::Vec3 mvNormalized{0};
    engine::Vec3 mvScale{0};
    engine::Ref<engine::SceneObject> mSceneObjTransform;
    float mfDistanceMagnitude = 0;
    // The progress. A run with nothing to travel keeps the value of the previous run, so a re-run
    // after a completion completes in its first frame.
    float mfMagnitudeDisplacement = 0;
    float mfRate = 0;
    engine::Vec3 tScale{0};
};

}  // namespace framework
