/*
 * Stores the target, end angles and duration for a later run; nothing turns here.
 */
#include "framework/actions/c_rotate_to.h"

namespace framework {

void CRotateTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndRot, float pDuration) {
    _DestinationRot = pEndRot;
    _Duration = pDuration;
    mTargetTransform = &pTargetObject;
}

}  // namespace framework
