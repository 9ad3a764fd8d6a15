/*
 * Runs the rotation of CRotateTo from stored start angles, handing them to runFrom; without a live
 * target a run does nothing.
 */
#include "framework/actions/c_rotate_from_to.h"

namespace framework {

void CRotateFromTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pStartRot, engine::Vec3 pEndRot,
                               float pDuration) {
    _StartRot = pStartRot;
    CRotateTo::actionWith(pTargetObject, pEndRot, pDuration);
}

void CRotateFromTo::runAction() {
    if (hasTarget()) runFrom(_StartRot);
}

}  // namespace framework
