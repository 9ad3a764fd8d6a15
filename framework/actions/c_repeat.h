#pragma once
#include "framework/actions/c_action.h"

namespace framework {

// Runs one child again and again: a count N runs it N + 1 times, 0 once, a negative count without
// end. The child is restarted inside the call in which it reported, so no frame is lost between
// two runs; a child that completes at once therefore repeats within one call, one level deeper
// each time, and an endless repeat needs a child that lasts at least a frame.
class CRepeat : public CAction {
public:
    void actionWithAction(CAction& pAction, int pLoops);

    // Runs the child; the count is not reset, it is used up once and for all.
    void runAction() override;
    void pauseAction() override;
    void resumeAction() override;
    void OnInternalCallBack(CAction& action) override;

private:
    int _loop = 0;
    engine::Ref<CAction> mTargetAction;
};

}  // namespace framework
