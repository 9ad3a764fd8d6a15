#pragma once
#include "game/services/singular_service.h"

namespace game {

class EventLog;

// The shipped Singular: records every call in the event log and remembers whether it was started.
class RecordedSingular : public SingularService {
public:
    explicit RecordedSingular(EventLog& events) : events_(events) {}

    void initialize() override;
    bool isInitialized() const override { return initialized_; }
    void event(std::string_view name) override;
    void adRevenue(std::string_view platform, std::string_view currencyCode, double amount) override;

private:
    EventLog& events_;
    bool initialized_ = false;
};

}  // namespace game
