#pragma once
#include "framework/actions/c_rotate_to.h"

namespace framework {

// A CRotateTo whose start angles are given rather than read: the object is not turned to them at
// runAction, the first frame writes them.
class CRotateFromTo : public CRotateTo {
public:
    void actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pStartRot, engine::Vec3 pEndRot, float pDuration);

    void runAction() override;
};

}  // namespace framework
