#pragma once
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/core.h"
#include "game/services/ads_sdk.h"

namespace engine {
class Settings;
}

namespace game {

struct APIData;
class AdjustService;
class AnalyticsService;
class SingularService;

// The one place that talks to the ads SDK: keeps one interstitial and one rewarded advertisement
// loaded, shows them when the game asks, loads a replacement after every close and after every
// request that found nothing ready, reports paid revenue to the attribution services, logs the
// advertising events to analytics and counts closed interstitials for the attribution driver.
//
// The SDK calls back on its own thread; every handler here is carried over to the main thread
// (through the SDK's queue, which is the engine's) before it touches the game, and is dropped if
// the controller is gone by then. One per application run, kept across scene loads.
class GoogleAdMobController : public engine::Component {
public:
    static engine::Instance<GoogleAdMobController> AdmobManager;

    bool canShowInterstitialad = false;
    bool canShowRewardad = false;
    std::function<void()> OnInterstitialAdShowed;
    std::function<void()> OnRewardedEarned;
    std::function<void()> OnRewardedLoaded;
    std::string version = "2.1";

    void setApiData(APIData& apiData) { apiData_ = &apiData; }
    void setTestDeviceId(std::string pTestDeviceId) { testDeviceId_ = std::move(pTestDeviceId); }

    // callBack runs once: at once when nothing can be shown, else when the interstitial closes.
    void ShowInterstitialAd(std::function<void()> callBack);
    // callBack runs when the shown advertisement closes, rewarded or not; never when none is ready.
    void ShowRewardedAd(std::function<void()> callBack);
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void DestroyInterstitialAd();

    void describe(engine::Inspector& inspector) const override;

protected:
    void onCreate() override;
    void start() override;

private:
    void startSdk();
    void PrintStatus(const std::string& message);
    void interstitialLoaded(const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error);
    void rewardedLoaded(const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error);
    void interstitialClosed();
    void rewardedClosed();
    void rewardGranted(const AdReward& reward);
    void paidEvent(AdFormat format, const AdValue& value);
    void reportRevenue(AdFormat format, const AdValue& value);
    AdRequest newRequest() const;

    // Wraps a handler so that the SDK may call it on any thread: it runs on the main thread, while
    // this controller lives.
    template <class... Args, class Handler>
    std::function<void(Args...)> onMainThread(Handler handler);

    APIData& apiData() const;

    engine::ServiceRef<AdsSdk> ads_{*this};
    engine::ServiceRef<AnalyticsService> analytics_{*this};
    engine::ServiceRef<engine::Settings> settings_{*this};
    engine::ServiceRef<SingularService> singular_{*this};
    engine::ServiceRef<AdjustService> adjust_{*this};
    APIData* apiData_ = nullptr;
    std::string testDeviceId_;
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
};

template <class... Args, class Handler>
std::function<void(Args...)> GoogleAdMobController::onMainThread(Handler handler) {
    return [&sdk = *ads_, self = engine::Ref<GoogleAdMobController>(this), handler](Args... args) {
        sdk.runOnMainThread([self, handler, copies = std::make_tuple(std::decay_t<Args>(args)...)] {
            if (GoogleAdMobController* controller = self.get())
                std::apply([&](const auto&... values) { std::invoke(handler, *controller, values...); }, copies);
        });
    };
}

}  // namespace game
