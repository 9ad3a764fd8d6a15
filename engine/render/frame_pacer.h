#pragma once
#include <chrono>

namespace engine {

// Sleeps away what is left of a frame so that frames follow each other at the target rate.
// Deadlines advance by whole frame periods, so the average rate stays exact even though single
// sleeps overshoot; after a stall the schedule starts afresh instead of rushing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // A rate of zero or below means as fast as possible.
    void waitForNextFrame(int framesPerSecond);

private:
    Clock::time_point deadline_{};
    int rate_ = 0;
};

}  // namespace engine
