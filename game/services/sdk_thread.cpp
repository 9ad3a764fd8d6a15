/*
 * A worker thread takes steps from a queue that post() fills. One mutex guards both the queue and
 * running_.
 */
#include "game/services/sdk_thread.h"

namespace game {

SdkThread::SdkThread() : thread_([this](std::stop_token stop) { run(stop); }) {}

SdkThread::~SdkThread() {
    thread_.request_stop();
    thread_.join();
}

void SdkThread::post(std::function<void()> step) {
    {
        const std::lock_guard lock(mutex_);
        steps_.push_back(std::move(step));
    }
    wake_.notify_one();
}

bool SdkThread::idle() const {
    const std::lock_guard lock(mutex_);
    return steps_.empty() && !running_;
}

void SdkThread::waitUntilIdle() const {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return steps_.empty() && !running_; });
}

void SdkThread::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Once a stop is requested, wait() returns whether steps are queued, so the loop goes on until
    // the queue is empty.
    while (wake_.wait(lock, stop, [this] { return !steps_.empty(); })) {
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        running_ = true;
        // Unlocked, the step may itself call post(); running_ keeps idle() false meanwhile.
        lock.unlock();
        step();
        lock.lock();
        running_ = false;
        if (steps_.empty()) idle_.notify_all();
    }
}

}  // namespace game
