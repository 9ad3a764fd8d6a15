#pragma once
#include <mutex>
#include <thread>
#include <vector>

#include "game/services/analytics_service.h"

namespace game {

class EventLog;

// The shipped Firebase Analytics: records every call in the event log. Its dependency is the event
// log itself; the check runs on a thread of its own and completes there, as the vendor's does.
class RecordedAnalytics : public AnalyticsService {
public:
    explicit RecordedAnalytics(EventLog& events) : events_(events) {}
    ~RecordedAnalytics() override;

    void checkAndFixDependencies(DependencyCheckDone done) override;
    void logEvent(std::string_view name) override;
    std::string_view loginEventName() const override { return "login"; }

private:
    EventLog& events_;
    std::mutex mutex_;
    std::vector<std::jthread> checks_;
};

}  // namespace game
