#pragma once
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/engine_module.h"
#include "game/services/ad_presenter.h"
#include "game/services/ads_sdk.h"
#include "game/services/sdk_thread.h"
#include "game/services/services_config.h"

namespace engine {
class Engine;
}

namespace game {

class LocalFullScreenAd;

// The shipped ads SDK: full-screen advertisements from local creatives. Fill, load latency, load
// errors, show failures and paid values come from its settings; times are game time, so a run with
// a fixed frame time behaves the same every time. Like a vendor SDK it calls back on its own thread.
// An AdPresenter draws what is shown; without one an advertisement closes by itself after
// headlessWatchSeconds. While it lives it provides the AdsSdk service and takes part in the frame.
class LocalAdsSdk : public AdsSdk, public engine::EngineModule {
public:
    LocalAdsSdk(engine::Engine& engine, LocalAdsSettings settings);
    ~LocalAdsSdk() override;

    void setIosAppPauseOnBackground(bool pause) override { pausesOnBackground_ = pause; }
    void setRequestConfiguration(const AdRequestConfiguration& configuration) override;
    std::string simulatorDeviceId() const override { return "SIMULATOR"; }
    void initialize(std::function<void()> onComplete) override;
    void load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
              LoadCompletion onLoaded) override;
    void runOnMainThread(std::function<void()> step) override;

    // The presenter is not owned; whoever sets it clears it (nullptr) before it goes.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    LocalAdsSettings& settings() { return settings_; }
    bool initialized() const { return initialized_; }
    bool showing() const { return showing_.has_value(); }
    const AdRequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
    // True when no load is pending and the SDK's thread has nothing left to deliver.
    bool quiet() const { return pending_.empty() && thread_.idle(); }

    // Called by LocalFullScreenAd::show on the main thread.
    void show(const std::shared_ptr<LocalFullScreenAd>& ad, FullScreenAd::RewardHandler onReward);

    void beginFrame(engine::Engine& engine) override;
    void endFrame(engine::Engine& engine) override;

private:
    // A completion waiting for its time (the load latency; at once for the start-up).
    struct Pending {
        float dueAt;
        std::function<void()> complete;
    };
    struct Showing {
        std::shared_ptr<LocalFullScreenAd> ad;
        FullScreenAd::RewardHandler onReward;
        float endsAt;
        std::shared_ptr<AdPresentation> presentation;
    };

    void failToShow(const std::shared_ptr<LocalFullScreenAd>& ad, std::string message);
    void endShowing(bool watchedToEnd);
    AdCreative nextCreative(AdFormat format);
    bool chance(float rate);
    float now() const;

    engine::Engine& engine_;
    LocalAdsSettings settings_;
    std::mt19937 random_;
    AdRequestConfiguration requestConfiguration_;
    bool pausesOnBackground_ = false;
    bool initialized_ = false;
    std::size_t creativeIndex_ = 0;
    std::vector<Pending> pending_;
    std::optional<Showing> showing_;
    AdPresenter* presenter_ = nullptr;
    SdkThread thread_;  // last: stopped before anything it may call goes
};

}  // namespace game
