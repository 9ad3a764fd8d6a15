#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from other threads (SDK callbacks) runs on the main thread at the start of the next frame.
class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs what was posted before this call; work posted meanwhile waits for the next drain.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
