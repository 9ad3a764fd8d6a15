#include "framework/actions/c_move_to.h"

namespace framework {

void CMoveTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec2 pEndPos, float pDuration) {
    actionWith(pTargetObject, engine::Vec3(pEndPos, pTargetObject.transform().localPosition().z), pDuration);
}

void CMoveTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndPos, float pDuration) {
    _DestinationPos = pEndPos;
    _Duration = pDuration;
    mTargetTransform = &pTargetObject;
}

void CMoveTo::runAction() {
    engine::SceneObject* target = mTargetTransform.get();
    if (!target) return;
    _StartPos = target->transform().localPosition();
    if (_Duration <= 0) {
        target->transform().setLocalPosition(_DestinationPos);
        OnActionComplete();
        return;
    }
    mfRate = 1 / _Duration;
    const engine::Vec3 difference = _DestinationPos - _StartPos;
    mfDistanceMagnitude = glm::length(difference);
    mvNormalized = unitDirection(difference, mfDistanceMagnitude);
    mfCompletion = 0;
    meState = ActionState::ActionRun;
}

void CMoveTo::setCompletion(float completion) {
    if (mfDistanceMagnitude <= 0) return;
    tempVector = pointAt(_StartPos, mvNormalized, mfDistanceMagnitude, completion, _DestinationPos);
    mTargetTransform->transform().setLocalPosition(tempVector);
}

void CMoveTo::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    advance(mfCompletion, mfRate, frameStep());
}

}  // namespace framework
