/*
 * Drives a wrapped action along an eased curve. wrap must come before runAction, which resets the
 * clock and starts the inner action; each update then turns elapsed time into a ratio, asks
 * easedProgress for the inner progress and passes it on. Linear progress, not the eased value,
 * decides when the ease ends.
 */
#include "framework/actions/c_ease_action.h"

namespace framework {

void CEaseAction::wrap(CAction& pAction) {
    mInnerAction = &pAction;
    pAction.internalAnimationCallBack = callBackToThis();  // tells OnInternalCallBack, which ignores it
    pAction._SelfUpdate = false;
    _Duration = pAction._Duration;
    // Duration and rate are both taken here, so set the inner action's _Duration before wrapping
    // it.
    mfRate = 1 / _Duration;
}

void CEaseAction::runAction() {
    CAction* inner = mInnerAction.get();
    if (!inner) return;
    mfCompletion = 0;
    mfInnerActionCompletion = 0;
    mfTime = 0;
    meState = ActionState::ActionRun;
    inner->runAction();
}

void CEaseAction::setCompletion(float completion) {
    if (CAction* inner = mInnerAction.get()) inner->setCompletion(completion);
}

void CEaseAction::update() {
    if (meState != ActionState::ActionRun) return;
    const float step = frameStep();
    mfCompletion += step * mfRate;
    mfTime += step;
    mfTimeRatio = mfTime / _Duration;
    // An empty result keeps the previous value. In the last frame the ratio may exceed 1, but the
    // inner action then receives exactly 1 instead of this value.
    if (const std::optional<float> eased = easedProgress(mfTimeRatio)) mfInnerActionCompletion = *eased;
    if (mfCompletion >= 1) {
        mfCompletion = 1;
        setCompletion(1);  // the inner action ends exactly on its destination
        OnActionComplete();
    } else if (mfCompletion >= 0) {
        setCompletion(mfInnerActionCompletion);
    }
}

}  // namespace framework
