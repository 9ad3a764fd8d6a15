/*
 * Writes Singular start, event and ad revenue calls to the event log, arguments in the order
 * received; nothing here requires initialize() to have come first.
 */
#include "game/services/recorded_singular.h"

#include "game/services/event_log.h"

namespace game {

void RecordedSingular::initialize() {
    initialized_ = true;
    events_.record("Singular", "initialize", nlohmann::json::array());
}

void RecordedSingular::event(std::string_view name) { events_.record("Singular", "event", {name}); }

void RecordedSingular::adRevenue(std::string_view platform, std::string_view currencyCode, double amount) {
    events_.record("Singular", "adRevenue", {platform, currencyCode, amount});
}

}  // namespace game
