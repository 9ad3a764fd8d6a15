/*
 * Turns each Adjust call into one event log record: the service name, the call name, then the
 * arguments in a fixed order.
 */
#include "game/services/recorded_adjust.h"

#include "game/services/event_log.h"

namespace game {

void RecordedAdjust::start(const AdjustConfig& config) {
    // Any environment other than Production is recorded as "sandbox".
    const char* environment = config.environment == AdjustConfig::Environment::Production ? "production" : "sandbox";
    events_.record("Adjust", "start", {config.appToken, environment});
}

void RecordedAdjust::trackEvent(std::string_view eventToken) { events_.record("Adjust", "trackEvent", {eventToken}); }

void RecordedAdjust::trackAdRevenue(const AdjustAdRevenue& revenue) {
    events_.record("Adjust", "trackAdRevenue",
                   {revenue.source, revenue.revenue, revenue.currencyCode, revenue.adRevenueNetwork});
}

}  // namespace game
