#pragma once
#include <functional>

#include "framework/actions/c_action.h"

namespace framework {

// Calls a function and completes at once, inside runAction. The user callback runs before the
// parent hears of the completion, so a sequence starts its next child only after it.
class CCallFunc : public CAction {
public:
    using CallBack = std::function<void()>;

    CallBack animationCompleteCallBack;

    // Replaces any earlier callback.
    void actionWithCallBack(CallBack pCompletionCallBack);

    void runAction() override;
    void OnActionComplete() override;
};

}  // namespace framework
