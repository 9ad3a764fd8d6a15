#pragma once
#include <cstdint>

#include "framework/actions/c_action.h"

namespace framework {

// Runs one child again and again: a count N runs it N + 1 times, 0 once, a negative count without
// end. The child is restarted in the call in which it reported, so no frame is lost between two
// runs. Restarts happen in a loop, not by recursion, so a child that completes at once can be
// repeated any finite number of times within one call. An endless repeat runs its child at most
// once a frame: a child that completes at once is restarted by the next frame's callback instead
// (looping would never return).
class CRepeat : public CAction {
public:
    void actionWithAction(CAction& pAction, int pLoops);

    // Runs the child; the count is not reset, it is used up once and for all.
    void runAction() override;
    void pauseAction() override;
    void resumeAction() override;
    void OnInternalCallBack(CAction& action) override;

    void describe(engine::Inspector& inspector) const override;

protected:
    void update() override;

private:
    // Runs the child, then restarts it for as long as it completes inside its own run.
    void runChild();

    int _loop = 0;
    engine::Ref<CAction> mTargetAction;
    bool running_ = false;           // inside runChild: a report means "completed at once"
    bool completedAtOnce_ = false;
    bool restartNextFrame_ = false;  // an endless repeat whose child completed at once
    bool paused_ = false;
    std::int64_t deferredInFrame_ = -1;
};

}  // namespace framework
