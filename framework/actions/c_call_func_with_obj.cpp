/*
 * Keeps a function and a reference to its argument, and resolves that reference only when the
 * action completes, not when it is set up.
 */
#include "framework/actions/c_call_func_with_obj.h"

namespace framework {

void CCallFuncWithObj::actionWithCallBack(CallBack pCompletionCallBack, engine::SceneObject* pSceneObject) {
    animationCompleteCallBack = std::move(pCompletionCallBack);
    mCallBackSceneObject = pSceneObject;
}

void CCallFuncWithObj::runAction() { OnActionComplete(); }

void CCallFuncWithObj::OnActionComplete() {
    meState = ActionState::ActionComplete;
    if (animationCompleteCallBack) animationCompleteCallBack(mCallBackSceneObject.get());
    // Reported even when no function is set, so a waiting parent can go on.
    reportCompletion();
}

}  // namespace framework
