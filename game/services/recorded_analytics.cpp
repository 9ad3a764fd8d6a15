/*
 * Writes analytics calls to the event log and answers each dependency check from its own thread,
 * kept in checks_ until destruction.
 */
#include "game/services/recorded_analytics.h"

#include "game/services/event_log.h"

namespace game {

RecordedAnalytics::~RecordedAnalytics() {
    const std::lock_guard lock(mutex_);
    checks_.clear();  // joins: no completion outlives the service
}

void RecordedAnalytics::checkAndFixDependencies(DependencyCheckDone done) {
    // Recorded on the caller's thread before the check starts, so this entry precedes anything
    // done records.
    events_.record("Firebase Analytics", "checkAndFixDependencies", nlohmann::json::array());
    const std::lock_guard lock(mutex_);
    checks_.emplace_back([this, done = std::move(done)] {
        done(events_.usable() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    });
}

void RecordedAnalytics::logEvent(std::string_view name) { events_.record("Firebase Analytics", "logEvent", {name}); }

}  // namespace game
