/*
 * Scales an object along a curve: runAction captures the start scale, the difference and the rate,
 * then update advances the progress and setCompletion turns it into a scale.
 */
#include "framework/actions/c_scale3d_curve.h"

namespace framework {

void CScale3dCurve::actionWith(engine::SceneObject& pTargetObject, engine::Vec3 pEndScale, float pDuration) {
    _TargetSceneObject = &pTargetObject;
    _DestinationScale = pEndScale;
    _Duration = pDuration;
}

void CScale3dCurve::runAction() {
    tScale = engine::Vec3(0);
    engine::SceneObject* target = _TargetSceneObject.get();
    if (!target) return;
    mSceneObjTransform = target;
    _StartScale = target->transform().localScale();
    meState = ActionState::ActionRun;
    mvNormalized = _DestinationScale - _StartScale;
    // A rate of 0 avoids the division and holds the progress at 0, so update never reaches the
    // completion.
    mfRate = _Duration == 0 ? 0 : 1 / _Duration;
    mfCompletion = 0;
    mvScale = target->transform().localScale();
}

void CScale3dCurve::setCompletion(float completion) {
    const float fraction = _Curve.evaluate(completion);
    // From 1 to 3, a curve value of 1.2 gives 1 + 2 * 1.2 = 3.4.
    tScale = _StartScale + mvNormalized * fraction;
    mvScale = tScale;
    mSceneObjTransform->transform().setLocalScale(tScale);
}

void CScale3dCurve::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    mfCompletion += frameStep() * mfRate;
    // A negative _Duration makes the progress fall: nothing is written then, nothing reported.
    if (mfCompletion < 0) return;
    if (mfCompletion < 1) {
        setCompletion(mfCompletion);
        return;
    }
    // A step from 0.99 to 1.01 is cut back to 1, so the curve is sampled at its end before
    // completion is reported.
    mfCompletion = 1;
    setCompletion(1);
    OnActionComplete();
}

}  // namespace framework
