/*
 * Paces frames by sleeping until a stored deadline, which then moves on by one period.
 */
#include "engine/render/frame_pacer.h"

#include <thread>

namespace engine {

void FramePacer::waitForNextFrame(int framesPerSecond) {
    const Clock::time_point now = Clock::now();
    if (framesPerSecond <= 0) {
        rate_ = 0;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    // A new rate, or lateness of over one period, restarts the schedule without sleeping.
    if (framesPerSecond != rate_ || now > deadline_ + period) {
        rate_ = framesPerSecond;
        deadline_ = now + period;
        return;
    }
    std::this_thread::sleep_until(deadline_);
    deadline_ += period;
}

}  // namespace engine
