/*
 * Stores the target, end scale and duration for the tween; no scale is changed here.
 */
#include "framework/actions/c_scale_to.h"

namespace framework {

void CScaleTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec2 pEndScale, float pDuration) {
    // An end of (2, 2) for a target with local z scale 3 becomes (2, 2, 3).
    actionWith(pTargetObject, engine::Vec3(pEndScale, pTargetObject.transform().localScale().z), pDuration);
}

void CScaleTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration) {
    _DestinationScale = pEndScale;
    _Duration = pDuration;
    mTargetTransform = &pTargetObject;
}

}  // namespace framework
