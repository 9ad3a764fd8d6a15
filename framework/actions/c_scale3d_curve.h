#pragma once
#include "framework/actions/c_action.h"

namespace framework {

// Scales _TargetSceneObject from its local scale to _DestinationScale along _Curve: the curve
// takes the progress 0..1 and gives the fraction of the change (0 the start scale, 1 the
// destination; beyond them it overshoots). As for CScale3d, a _Duration of 0 runs without end.
class CScale3dCurve : public CAction {
public:
    engine::Ref<engine::SceneObject> _TargetSceneObject;
    // Read from the target at runAction.
    engine::Vec3 _StartScale{0};
    engine::Vec3 _DestinationScale{0};
    // Required.
    engine::HermiteCurve _Curve;

    // The transform is fetched later, at runAction.
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration);

    void runAction() override;
    void setCompletion(float completion) override;

protected:
    void update() override;

private:
    // The whole difference destination − start, not a unit vector: the curve scales all of it.
    engine::Vec3 mvNormalized{0};
    engine::Vec3 mvScale{0};
    engine::Ref<engine::SceneObject> mSceneObjTransform;
    float mfCompletion = 0;
    float mfRate = 0;
    engine::Vec3 tScale{0};
};

}  // namespace framework
