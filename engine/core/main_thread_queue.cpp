/*
 * Posters append steps to one vector under the mutex; draining swaps it with a second one and runs
 * those steps unlocked, turning what they throw into log lines.
 */
#include "engine/core/main_thread_queue.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/missing_reference.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work, std::string origin) {
    const std::lock_guard lock(mutex_);
    queued_.push_back(Step{std::move(work), std::move(origin)});
}

void MainThreadQueue::drain() {
    {
        const std::lock_guard lock(mutex_);
        if (queued_.empty()) return;
        // With the lock held only for the swap, a step may itself post without deadlocking.
        running_.swap(queued_);
    }
    for (const Step& step : running_) runGuarded(step);
    running_.clear();
}

void MainThreadQueue::runGuarded(const Step& step) {
    // Handlers run from most derived to base; catching MissingReference first would also log a
    // ReportedAbsence.
    try {
        step.work();
    } catch (const ReportedAbsence&) {
        // Reported when it was first reached.
    } catch (const MissingReference& fault) {
        reportFault(step.origin, "missing reference", fault.what());
    } catch (const std::exception& fault) {
        reportFault(step.origin, "exception", fault.what());
    } catch (...) {
        reportFault(step.origin, "exception", "unknown");
    }
}

void MainThreadQueue::reportFault(const std::string& origin, const char* kind, const char* what) {
    // A later fault from the same origin is dropped even when its kind or text differs.
    if (!reportedOrigins_.insert(origin).second) return;
    log_.engine(std::string(kind) + " in work posted to the main thread by " + origin + ": " + what);
}

bool MainThreadQueue::empty() const {
    const std::lock_guard lock(mutex_);
    return queued_.empty();
}

}  // namespace engine
