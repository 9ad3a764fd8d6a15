#include "game/services/integration.h"

#include <algorithm>
#include <ctime>

#include "engine/store/settings.h"
#include "game/services/adjust_service.h"
#include "game/services/analytics_service.h"
#include "game/services/api_data.h"
#include "game/services/singular_service.h"

namespace game {

engine::Instance<Integration> Integration::instance;

namespace {
// The event that a started Adjust sends once the close count meets its threshold.
constexpr const char* kAdjustStartEventToken = "pqxv3r";
}  // namespace

void Integration::onCreate() {
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossLoads();
}

void Integration::Initialized() {
    const int seconds = secondsOfMinute();
    const APIData& data = apiData();
    decideMarker(SingularKey, data.SingularTime, data.SingularAdCount, "Singular", "Greeneye", seconds);
    decideMarker(KochavaKey, data.KochavaTime, data.KochavaAdCount, "Kochava", "Blueeye", seconds);
    decideMarker(TenjinKey, data.TenjinTime, data.TenjinAdCount, "Tenjin", "Pinkeye", seconds);
    decideMarker(AdjustKey, data.AdjustTime, data.AdjustAdCount, "Adjust", "Whiteeye", seconds);
    InitSDK();
}

void Integration::decideMarker(const std::string& key, int threshold, int adCount, const char* name,
                               const char* colour, int seconds) {
    engine::Log& log = engine().log();
    if (settings_->getString(key, FirstTime) != FirstTime) {
        log.write(std::string(name) + " Not opening first time");
        return;
    }
    if (seconds > threshold) {
        settings_->setString(key, NotRegistered);
        return;
    }
    settings_->setString(key, Registered);
    log.write(colour);
    log.write(std::string(name) + " time   " + std::to_string(threshold) + "  " + name + " ad count   " +
              std::to_string(adCount));
}

void Integration::StartSDK() {
    if (settings_->getInt(SingularRegInit, 0) == 1) singular_->initialize();
    if (settings_->getInt(AdjustRegInit, 0) == 1) startAdjust();
}

void Integration::InitSDK() {
    const int closed = settings_->getInt("AdClose", 0);
    const APIData& data = apiData();
    engine::Log& log = engine().log();
    if (closed == data.SingularAdCount && settings_->getString(SingularKey, FirstTime) == Registered) {
        log.write("Singular Initialization");
        settings_->setInt(SingularRegInit, 1);
        singular_->initialize();
        singular_->event("GreenEye");
        log.write("GREENEYE");
        analytics_->logEvent("Blackeye");
    }
    if (closed == data.AdjustAdCount && settings_->getString(AdjustKey, FirstTime) == Registered) {
        startAdjust();
        log.write("Adjust Init");
        adjust_->trackEvent(kAdjustStartEventToken);
        log.write("Adjust Event Trigger");
        settings_->setInt(AdjustRegInit, 1);
        analytics_->logEvent("whiteeye");
    }
}

void Integration::startAdjust() {
    const APIData& data = apiData();
    adjust_->start({data.AdjustId,
                    data.Sandbox == 0 ? AdjustConfig::Environment::Production : AdjustConfig::Environment::Sandbox});
}

// Lists of different lengths are bad configuration (the asset's loader reports them); the pairs
// that both lists have are used.
void Integration::AdcountImpression(int addcount) {
    const APIData& data = apiData();
    const std::size_t entries = std::min(data.AdCount.size(), data.AdCountEventName.size());
    for (std::size_t i = 0; i < entries; ++i)
        if (data.AdCount[i] == addcount) analytics_->logEvent(data.AdCountEventName[i]);
}

void Integration::OnSessionReached(int sessionNumber) {
    const APIData& data = apiData();
    reportMilestones({data.kochavaTriggerSessionReached, "EventSessionReached",
                      data.FirebaseTriggeredSessionReachedEventname, data.SingularTriggerSessionReachedEventname,
                      data.AdjustTriggeredSessionReachedEventname, false},
                     sessionNumber);
}

void Integration::OnLevelReached(int levelNumber) {
    const APIData& data = apiData();
    reportMilestones({data.SingularTriggerLevelReached, "EventLevelReached",
                      data.FirebaseTriggeredLevelReachedEventname, data.SingularTriggerLevelReachedEventname,
                      data.AdjustTriggeredLevelReachedEventname, true},
                     levelNumber);
}

namespace {
// Entry i of a name list, if the list is that long.
const std::string* nameAt(const std::vector<std::string>& names, std::size_t i) {
    return i < names.size() ? &names[i] : nullptr;
}
}  // namespace

// Every unsent milestone whose threshold the value has reached fires, in index order, once per
// install. A name list shorter than its thresholds is a configuration fault (the asset's loader
// reports it): each list is read only as far as it goes, so a milestone sends the events it has
// names for and is still marked as sent, never fired again and again.
void Integration::reportMilestones(const Milestones& milestones, int reached) {
    engine::Log& log = engine().log();
    for (std::size_t i = 0; i < milestones.thresholds.size(); ++i) {
        const std::string sentFlag = milestones.sentFlagKey + std::to_string(i);
        if (reached < milestones.thresholds[i] || settings_->getInt(sentFlag, 1) != 1) continue;
        const std::string* analyticsName = nameAt(milestones.analyticsNames, i);
        const std::string* singularName = nameAt(milestones.singularNames, i);
        if (analyticsName) analytics_->logEvent(*analyticsName);
        if (singularName && singular_->isInitialized()) {
            singular_->event(*singularName);
            log.write("Singular Level Triggered " + engine::Log::outsideText(*singularName));
        }
        if (const std::string* token = nameAt(milestones.adjustTokens, i)) adjust_->trackEvent(*token);
        // The names come from the configuration asset: outside text, kept to one line.
        if (milestones.levels && analyticsName)
            log.write("Firebase Level Triggered " + engine::Log::outsideText(*analyticsName));
        if (milestones.levels && singularName)
            log.write("Event Level Triggered " + engine::Log::outsideText(*singularName));
        settings_->setInt(sentFlag, 0);
    }
}

int Integration::secondsOfMinute() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(clock_());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_sec % 60;  // a leap second reads as 0
}

APIData& Integration::apiData() const {
    if (!apiData_) throw engine::MissingReference("Integration has no configuration asset");
    return *apiData_;
}

}  // namespace game
