#include "framework/actions/c_scale3d.h"

namespace framework {

void CScale3d::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration) {
    _TargetSceneObject = &pTargetObject;
    _DestinationScale = pEndScale;
    _Duration = pDuration;
}

void CScale3d::runAction() {
    tScale = engine::Vec3(0);
    engine::SceneObject* target = _TargetSceneObject.get();
    if (!target) return;
    mSceneObjTransform = target;
    _StartScale = target->transform().localScale();
    meState = ActionState::ActionRun;
    const engine::Vec3 difference = _DestinationScale - _StartScale;
    mfRate = _Duration == 0 ? 0 : 1 / _Duration;
    mfDistanceMagnitude = glm::length(difference);
    if (mfDistanceMagnitude > 0) {
        mvNormalized = unitDirection(difference, mfDistanceMagnitude);
        mfMagnitudeDisplacement = 0;
    }
    mvScale = target->transform().localScale();
}

void CScale3d::setCompletion(float completion) {
    if (mfDistanceMagnitude <= 0) return;
    tScale = pointAt(_StartScale, mvNormalized, mfDistanceMagnitude, completion, _DestinationScale);
    mvScale = tScale;
    mSceneObjTransform->transform().setLocalScale(tScale);
}

void CScale3d::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    mfMagnitudeDisplacement += engine().time().deltaTime() * mfRate;
    // A negative _Duration makes the progress fall: nothing is written then, nothing reported.
    if (mfMagnitudeDisplacement < 0) return;
    if (mfMagnitudeDisplacement < 1) {
        setCompletion(mfMagnitudeDisplacement);
        return;
    }
    mfMagnitudeDisplacement = 1;
    setCompletion(1);
    meState = ActionState::ActionComplete;
    reportCompletion();
}

}  // namespace framework
