/*
 * Counts a wait as progress from 0 to 1, one step per update while running.
 */
#include "framework/actions/c_delay_time.h"

namespace framework {

void CDelayTime::actionWithDuration(float duration) { _Duration = duration; }

void CDelayTime::runAction() {
    meState = ActionState::ActionRun;
    mfCompletion = 0;
    // A _Duration of 2 gives a rate of 0.5, so each fixed step of 0.02 adds 0.01. Later changes to
    // _Duration wait for the next run.
    mfRate = 1 / _Duration;
}

void CDelayTime::update() {
    if (meState != ActionState::ActionRun) return;
    mfCompletion += frameStep() * mfRate;
    if (mfCompletion >= 1) {
        setCompletion(1);
        OnActionComplete();
    } else if (mfCompletion > 0) {
        setCompletion(mfCompletion);
    }
}

}  // namespace framework
