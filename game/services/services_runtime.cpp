/*
 * Sets up the services for one run and connects them to the engine. The constructor loads the
 * settings and the asset, builds the services from them and provides these under their interfaces;
 * the destructor withdraws them again. addServiceObjects() then gives a scene the components that
 * use them. ServerReqData keeps a pointer to the asset held here, so this object has to outlive
 * the scenes it has filled.
 */
#include "game/services/services_runtime.h"

#include "engine/core/engine.h"
#include "game/services/firebase_manager.h"
#include "game/services/google_ad_mob_controller.h"
#include "game/services/integration.h"
#include "game/services/level_stats.h"
#include "game/services/server_req_data.h"

namespace game {

// Members are built in the order of their declaration, which matters here: config_ precedes
// platform_ and ads_, which take settings from it, and events_ precedes the recorders that are
// given it.
ServicesRuntime::ServicesRuntime(engine::Engine& engine, const std::filesystem::path& assetsFolder,
                                 const std::optional<std::filesystem::path>& dataFolder, bool headless)
    : engine_(engine),
      config_(ServicesConfig::load(assetsFolder / "config" / "services.json", engine.log())),
      apiData_(APIData::load(assetsFolder / "config" / "api_data.json", engine.log())),
      events_(engine.log()),
      eventsModule_(events_),
      singular_(events_),
      adjust_(events_),
      analytics_(events_),
      http_(engine),
      platform_(engine.log(), config_.storeListing, headless),
      ads_(engine, config_.ads) {
    // The event log follows the stored settings: without a data folder both live in memory.
    if (dataFolder && !dataFolder->empty())
        events_.keepIn(*dataFolder);
    else
        events_.keepInMemory();
    engine_.addModule(eventsModule_);
    http_.http().setDefaultLimits(config_.download.httpLimits());
    engine_.provide<SingularService>(singular_);
    engine_.provide<AdjustService>(adjust_);
    engine_.provide<AnalyticsService>(analytics_);
    engine_.provide<engine::PlatformServices>(platform_);
}

ServicesRuntime::~ServicesRuntime() {
    // The members are destroyed only after this body, so the engine lets go of the services while
    // they still exist.
    engine_.withdraw<SingularService>();
    engine_.withdraw<AdjustService>();
    engine_.withdraw<AnalyticsService>();
    engine_.withdraw<engine::PlatformServices>();
}

void ServicesRuntime::addServiceObjects(engine::World& world) {
    ServerReqData& fetch = world.create("ServerReqData").add<ServerReqData>();
    fetch.setApiData(apiData_);
    // The address is copied, so setConfigUrl() affects only objects added after it.
    fetch.setUrl(config_.url);
    fetch.setTestMode(config_.TestMode);
    world.create("Integration").add<Integration>().setApiData(apiData_);
    world.create("LevelStats").add<LevelStats>();
    world.create("FirebaseManager").add<FirebaseManager>();
    GoogleAdMobController& ads = world.create("GoogleAdMobController").add<GoogleAdMobController>();
    ads.setApiData(apiData_);
    ads.setTestDeviceId(config_.testDeviceId);
}

}  // namespace game
