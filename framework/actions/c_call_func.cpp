/*
 * Runs the whole action within one call, with the state already ActionComplete when the user's
 * function is called.
 */
#include "framework/actions/c_call_func.h"

namespace framework {

void CCallFunc::actionWithCallBack(CallBack pCompletionCallBack) {
    animationCompleteCallBack = std::move(pCompletionCallBack);
}

void CCallFunc::runAction() {
    meState = ActionState::ActionRun;
    OnActionComplete();
}

void CCallFunc::OnActionComplete() {
    meState = ActionState::ActionComplete;
    // An unset function is skipped, and the parent still hears of the completion.
    if (animationCompleteCallBack) animationCompleteCallBack();
    reportCompletion();
}

}  // namespace framework
