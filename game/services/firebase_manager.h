#pragma once
#include "engine/core/core.h"

namespace game {

class AnalyticsService;

// Starts the analytics service: runs its dependency check and, once the dependencies are known to
// be available, logs the login event. One per application run, kept across scene loads.
class FirebaseManager : public engine::Component {
public:
    static engine::Instance<FirebaseManager> instance;

protected:
    void onCreate() override;
    void start() override;

private:
    engine::ServiceRef<AnalyticsService> analytics_{*this};
};

}  // namespace game
