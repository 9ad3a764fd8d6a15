#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/http_module.h"
#include "engine/platform/desktop_platform.h"
#include "game/services/api_data.h"
#include "game/services/event_log.h"
#include "game/services/event_log_module.h"
#include "game/services/local_ads_sdk.h"
#include "game/services/recorded_adjust.h"
#include "game/services/recorded_analytics.h"
#include "game/services/recorded_singular.h"
#include "game/services/services_config.h"

namespace engine {
class Engine;
class World;
}  // namespace engine

namespace game {

// Everything the services side needs for one application run, built at start-up: the
// configuration asset and the services' settings from the assets folder, the event log beside the
// stored settings (in memory without a data folder), the attribution and analytics services, HTTP,
// the platform services and the local ads SDK. It provides them all as engine services while it lives. Create it after the
// engine, and shut the engine down before it goes.
class ServicesRuntime {
public:
    ServicesRuntime(engine::Engine& engine, const std::filesystem::path& assetsFolder,
                    const std::optional<std::filesystem::path>& dataFolder, bool headless);
    ~ServicesRuntime();
    ServicesRuntime(const ServicesRuntime&) = delete;
    ServicesRuntime& operator=(const ServicesRuntime&) = delete;

    // The configuration document's address from the command line, over the one in the settings.
    void setConfigUrl(std::string url) { config_.url = std::move(url); }

    APIData& apiData() { return apiData_; }
    const ServicesConfig& config() const { return config_; }
    EventLog& events() { return events_; }
    LocalAdsSdk& ads() { return ads_; }

    // Creates the one-per-run service objects in the scene being built ("ServerReqData",
    // "Integration", "LevelStats", "FirebaseManager", "GoogleAdMobController") with their scene
    // values set. Every scene that should start the services calls it; duplicates remove themselves.
    void addServiceObjects(engine::World& world);

private:
    engine::Engine& engine_;
    ServicesConfig config_;
    APIData apiData_;
    EventLog events_;
    EventLogModule eventsModule_;
    RecordedSingular singular_;
    RecordedAdjust adjust_;
    RecordedAnalytics analytics_;
    engine::HttpModule http_;
    engine::DesktopPlatform platform_;
    LocalAdsSdk ads_;
};

}  // namespace game
