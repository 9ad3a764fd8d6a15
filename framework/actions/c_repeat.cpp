#include "framework/actions/c_repeat.h"

namespace framework {

void CRepeat::actionWithAction(CAction& pAction, int pLoops) {
    mTargetAction = &pAction;
    pAction.internalAnimationCallBack = callBackToThis();
    _loop = pLoops;
}

void CRepeat::runAction() {
    if (CAction* target = mTargetAction.get()) target->runAction();
}

void CRepeat::pauseAction() {
    if (CAction* target = mTargetAction.get()) target->pauseAction();
}

void CRepeat::resumeAction() {
    if (CAction* target = mTargetAction.get()) target->resumeAction();
}

void CRepeat::OnInternalCallBack(CAction& /*action*/) {
    if (_loop == 0) {
        reportCompletion();
        return;
    }
    if (_loop > 0) --_loop;
    mTargetAction->runAction();
}

}  // namespace framework
