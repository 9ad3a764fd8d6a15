#pragma once
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Log;

// Work posted from other threads (SDK callbacks) runs on the main thread at the start of the next frame.
// Each step runs under the same shield as a component callback: a fault in it is reported once per
// origin, naming who posted it, and the rest of the queue and the frame go on.
class MainThreadQueue {
public:
    explicit MainThreadQueue(Log& log) : log_(log) {}

    // `origin` says who posted the step, for the report of a fault in it.
    void post(std::function<void()> work, std::string origin = "an unnamed poster");
    // Runs what was posted before this call; work posted meanwhile waits for the next drain.
    void drain();
    bool empty() const;

private:
    struct Step {
        std::function<void()> work;
        std::string origin;
    };

    void runGuarded(const Step& step);
    void reportFault(const std::string& origin, const char* kind, const char* what);

    Log& log_;
    mutable std::mutex mutex_;
    std::vector<Step> queued_;
    std::vector<Step> running_;
    std::set<std::string, std::less<>> reportedOrigins_;  // main thread only
};

}  // namespace engine
