/*
 * Holds a suspended coroutine back until its wait is over, then runs it to the next one; resume
 * stamps that wait with the frame and phase that the two ready checks compare against.
 */
#include "engine/core/routine.h"

namespace engine {

bool Routine::readyInFrame(std::int64_t frame) const {
    if (finished()) return false;
    const promise_type& promise = handle_.promise();
    if (promise.sinceFrame >= frame) return false;
    if (promise.wait == Wait::NextFrame) return true;
    return promise.wait == Wait::Until && conditionHolds();
}

bool Routine::readyAtEndOfFrame(std::uint64_t endOfFramePhase) const {
    return !finished() && handle_.promise().wait == Wait::EndOfFrame &&
           handle_.promise().sinceEndOfFrame < endOfFramePhase;
}

void Routine::resume(std::int64_t frame, std::uint64_t endOfFramePhase) {
    if (finished()) return;
    promise_type& promise = handle_.promise();
    promise.wait = Wait::None;
    promise.condition = nullptr;
    handle_.resume();
    // Stamped after the coroutine has suspended again: a wait stamped in frame 7 fails
    // readyInFrame(7) and can pass from 8.
    promise.sinceFrame = frame;
    promise.sinceEndOfFrame = endOfFramePhase;
    if (promise.failure) {
        std::exception_ptr failure = std::exchange(promise.failure, nullptr);
        std::rethrow_exception(failure);
    }
}

}  // namespace engine
