/*
 * Stores the target, destination and duration for the tween; nothing moves here.
 */
#include "framework/actions/c_move_to.h"

namespace framework {

void CMoveTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec2 pEndPos, float pDuration) {
    // An end of (1, 2) for a target at local z 5 becomes (1, 2, 5).
    actionWith(pTargetObject, engine::Vec3(pEndPos, pTargetObject.transform().localPosition().z), pDuration);
}

void CMoveTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndPos, float pDuration) {
    _DestinationPos = pEndPos;
    _Duration = pDuration;
    mTargetTransform = &pTargetObject;
}

}  // namespace framework
