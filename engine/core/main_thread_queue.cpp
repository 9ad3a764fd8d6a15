#include "engine/core/main_thread_queue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    {
        const std::lock_guard lock(mutex_);
        if (queued_.empty()) return;
        running_.swap(queued_);
    }
    for (auto& work : running_) work();
    running_.clear();
}

bool MainThreadQueue::empty() const {
    const std::lock_guard lock(mutex_);
    return queued_.empty();
}

}  // namespace engine
