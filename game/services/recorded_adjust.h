#pragma once
#include "game/services/adjust_service.h"

namespace game {

class EventLog;

// The shipped Adjust: records every call in the event log.
class RecordedAdjust : public AdjustService {
public:
    explicit RecordedAdjust(EventLog& events) : events_(events) {}

    void start(const AdjustConfig& config) override;
    void trackEvent(std::string_view eventToken) override;
    void trackAdRevenue(const AdjustAdRevenue& revenue) override;

private:
    EventLog& events_;
};

}  // namespace game
