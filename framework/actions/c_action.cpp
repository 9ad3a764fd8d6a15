/*
 * Holds the state changes and the progress arithmetic that timed actions share. A subclass's frame
 * update can pass its progress to advance, which moves the target through setCompletion and ends
 * in OnActionComplete, and from there the owner's callback runs.
 */
#include "framework/actions/c_action.h"

#include "engine/core/inspector_reference.h"

namespace framework {

void CAction::pauseAction() {
    // Pausing acts only on a running action, so a pause and resume cannot revive a completed one.
    if (meState == ActionState::ActionRun) meState = ActionState::ActionPause;
}

void CAction::resumeAction() {
    if (meState == ActionState::ActionPause) meState = ActionState::ActionRun;
}

void CAction::OnActionComplete() {
    meState = ActionState::ActionComplete;
    reportCompletion();
}

float CAction::frameStep() const { return _FrameRateDependant ? engine().time().deltaTime() : kFixedStep; }

CAction::internalCallBack CAction::callBackToThis() {
    return [owner = engine::Ref<CAction>(this)](CAction& completed) {
        if (CAction* parent = owner.get()) parent->OnInternalCallBack(completed);
    };
}

void CAction::advance(float& progress, float rate, float step) {
    progress += step * rate;
    if (progress < 1) {
        setCompletion(progress);
        return;
    }
    progress = 1;
    setCompletion(1);
    // Nothing is touched after this call, so a callback that restarts the action from inside it
    // does not have its new state or progress overwritten.
    OnActionComplete();
}

void CAction::reportCompletion() {
    if (internalAnimationCallBack) internalAnimationCallBack(*this);
}

void CAction::describe(engine::Inspector& inspector) const {
    inspector.field("state", actionStateName(meState));
    inspector.field("duration", _Duration);
    inspector.field("self update", _SelfUpdate);
    inspector.field("frame rate dependant", _FrameRateDependant);
}

}  // namespace framework
