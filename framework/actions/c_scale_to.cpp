#include "framework/actions/c_scale_to.h"

namespace framework {

void CScaleTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec2 pEndScale, float pDuration) {
    actionWith(pTargetObject, engine::Vec3(pEndScale, pTargetObject.transform().localScale().z), pDuration);
}

void CScaleTo::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration) {
    _DestinationScale = pEndScale;
    _Duration = pDuration;
    mTargetTransform = &pTargetObject;
}

void CScaleTo::runAction() {
    engine::SceneObject* target = mTargetTransform.get();
    if (!target) return;
    _StartScale = target->transform().localScale();
    if (_Duration <= 0) {
        target->transform().setLocalScale(_DestinationScale);
        OnActionComplete();
        return;
    }
    mfRate = 1 / _Duration;
    const engine::Vec3 difference = _DestinationScale - _StartScale;
    mfDistanceMagnitude = glm::length(difference);
    mvNormalized = unitDirection(difference, mfDistanceMagnitude);
    mfCompletion = 0;
    meState = ActionState::ActionRun;
}

void CScaleTo::setCompletion(float completion) {
    if (mfDistanceMagnitude <= 0) return;
    tempVector = pointAt(_StartScale, mvNormalized, mfDistanceMagnitude, completion, _DestinationScale);
    mTargetTransform->transform().setLocalScale(tempVector);
}

void CScaleTo::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    advance(mfCompletion, mfRate, frameStep());
}

}  // namespace framework
