/*
 * Restarts a child on its reports until the loop count is used up. A report that arrives while
 * runChild is still inside the child's runAction only sets a flag, which the loop there reads; a
 * later one makes OnInternalCallBack restart the child itself. An endless repeat whose child
 * completes at once leaves the restart to update.
 */
#include "framework/actions/c_repeat.h"

#include "engine/core/inspector_reference.h"

namespace framework {

void CRepeat::actionWithAction(CAction& pAction, int pLoops) {
    mTargetAction = &pAction;
    pAction.internalAnimationCallBack = callBackToThis();
    _loop = pLoops;
}

void CRepeat::runAction() {
    restartNextFrame_ = false;
    paused_ = false;  // a run starts the child running, as it does for a paused child
    runChild();
}

void CRepeat::pauseAction() {
    paused_ = true;
    if (CAction* target = mTargetAction.get()) target->pauseAction();
}

void CRepeat::resumeAction() {
    paused_ = false;
    if (CAction* target = mTargetAction.get()) target->resumeAction();
}

void CRepeat::OnInternalCallBack(CAction& /*action*/) {
    if (running_) {
        // Reported from inside the run that runChild started: its loop carries on.
        completedAtOnce_ = true;
        return;
    }
    if (_loop == 0) {
        reportCompletion();
        return;
    }
    if (_loop > 0) --_loop;
    runChild();
}

void CRepeat::runChild() {
    for (;;) {
        CAction* target = mTargetAction.get();
        if (!target) return;
        // Cleared before the run, because the report can arrive inside runAction.
        completedAtOnce_ = false;
        running_ = true;
        target->runAction();
        running_ = false;
        if (!completedAtOnce_) return;
        if (_loop == 0) {
            reportCompletion();
            return;
        }
        if (_loop < 0) {
            restartNextFrame_ = true;
            deferredInFrame_ = engine().time().frameCount();
            return;
        }
        // With _loop at 2 and a child that completes at once, the count goes 2, 1, 0 over three
        // runs before the report.
        --_loop;
    }
}

void CRepeat::update() {
    // The frame check keeps an update in the deferring frame from running the child twice in it.
    if (!restartNextFrame_ || paused_ || engine().time().frameCount() == deferredInFrame_) return;
    restartNextFrame_ = false;
    runChild();
}

void CRepeat::describe(engine::Inspector& inspector) const {
    CAction::describe(inspector);
    inspector.field("loops", _loop);
    engine::describeReference(inspector, "repeated action", mTargetAction);
}

}  // namespace framework
