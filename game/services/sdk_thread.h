#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace game {

// The thread a vendor SDK would call back on: runs posted steps one after another, in order.
// Steps still queued when it is destroyed are dropped; the one running is finished first.
class SdkThread {
public:
    SdkThread();
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    void post(std::function<void()> step);
    // True when nothing is queued or running.
    bool idle() const;
    // Blocks until every step posted so far has run.
    void waitUntilIdle() const;

private:
    void run(std::stop_token stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    mutable std::condition_variable_any idle_;
    std::deque<std::function<void()>> steps_;
    bool running_ = false;
    std::jthread thread_;  // last: it starts once the members above exist
};

}  // namespace game
