/*
 * Configures a scale tween and fixes the object to scale when it runs.
 */
#include "framework/actions/c_scale3d.h"

namespace framework {

void CScale3d::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration) {
    _TargetSceneObject = &pTargetObject;
    _DestinationScale = pEndScale;
    _Duration = pDuration;
}

void CScale3d::runAction() {
    if (!_TargetSceneObject.get()) return;
    // Must precede the base run: hasTarget and read go through this reference.
    mSceneObjTransform = _TargetSceneObject;
    TweenAction::runAction();
}

}  // namespace framework
