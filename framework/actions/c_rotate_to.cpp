#include "framework/actions/c_rotate_to.h"

namespace framework {

void CRotateTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndRot, float pDuration) {
    _DestinationRot = pEndRot;
    _Duration = pDuration;
    mTargetTransform = &pTargetObject;
}

void CRotateTo::runAction() {
    if (engine::SceneObject* turned = target()) rotateFrom(turned->transform().localEulerAngles());
}

void CRotateTo::rotateFrom(engine::Vec3 startRot) {
    _StartRot = startRot;
    if (_Duration <= 0) {
        mTargetTransform->transform().setLocalEulerAngles(_DestinationRot);
        OnActionComplete();
        return;
    }
    mfRate = 1 / _Duration;
    const engine::Vec3 difference = _DestinationRot - _StartRot;
    mfDistanceMagnitude = glm::length(difference);
    mvNormalized = unitDirection(difference, mfDistanceMagnitude);
    mfCompletion = 0;
    meState = ActionState::ActionRun;
}

void CRotateTo::setCompletion(float completion) {
    if (mfDistanceMagnitude <= 0) return;
    tempVector = pointAt(_StartRot, mvNormalized, mfDistanceMagnitude, completion, _DestinationRot);
    mTargetTransform->transform().setEulerAngles(tempVector);
}

void CRotateTo::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    advance(mfCompletion, mfRate, frameStep());
}

}  // namespace framework
