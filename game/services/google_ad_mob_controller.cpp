/*
 * Loads interstitial and rewarded advertisements, shows them on request and reports their revenue.
 * For each format a held ad and a can-show flag say what is ready: a successful load sets both, a
 * failed one clears only the flag. Closing an ad requests the next, which keeps the cycle of load,
 * show and close going. SDK callbacks pass through onMainThread before they touch this state, so
 * they share one thread with the game code. The first controller created registers itself in
 * AdmobManager and survives scene loads.
 */
#include "game/services/google_ad_mob_controller.h"

#include <fmt/format.h>

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/services/adjust_service.h"
#include "game/services/analytics_service.h"
#include "game/services/api_data.h"
#include "game/services/integration.h"
#include "game/services/singular_service.h"

namespace game {

engine::Instance<GoogleAdMobController> GoogleAdMobController::AdmobManager;

namespace {
using Self = GoogleAdMobController;
using LoadResult = std::shared_ptr<FullScreenAd>;
using LoadError = std::optional<AdError>;
// Every ad request carries this keyword.
constexpr const char* kRequestKeyword = "endless-runner-game";
}  // namespace

void GoogleAdMobController::onCreate() {
    // A second controller removes itself here, before it can start the SDK or send requests of its
    // own.
    if (AdmobManager) {
        object().destroy();
        return;
    }
    AdmobManager = this;
    object().keepAcrossLoads();
    if (apiData().isAdEnabled) startSdk();
}

void GoogleAdMobController::start() {
    if (AdmobManager != this) return;
    // Back to 0 at the start; ShowInterstitialAd() and rewardGranted() set it to 1.
    if (apiData().isAdEnabled) settings_->setInt("RewardedWatched", 0);
}

void GoogleAdMobController::startSdk() {
    AdsSdk& sdk = *ads_;
    sdk.setIosAppPauseOnBackground(true);
    AdRequestConfiguration configuration;
    configuration.testDeviceIds = {sdk.simulatorDeviceId(), testDeviceId_};
    configuration.childDirectedTreatment = ChildDirectedTreatment::Unspecified;
    // Set before the first loads, so that the requests below go out under this configuration.
    sdk.setRequestConfiguration(configuration);
    // The completion only logs; both first loads are requested at once, without waiting for it.
    sdk.initialize(onMainThread<>([](Self& controller) { controller.PrintStatus("Initialization complete."); }));
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
}

// Every caller already runs on the main thread (the SDK's callbacks are carried over first), so
// the status goes to the log at once, in step with the log lines around it. A status may carry the
// SDK's error messages, which are outside text: it stays one line.
void GoogleAdMobController::PrintStatus(const std::string& message) {
    engine().log().write(engine::Log::outsideText(message));
}

AdRequest GoogleAdMobController::newRequest() const { return AdRequest{{kRequestKeyword}}; }

// ---- interstitial ----

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    PrintStatus("Requesting Interstitial ad.");
    analytics_->logEvent("Interstitial_Requested");
    if (interstitialAd) interstitialAd->destroy();  // the field keeps it until a new load succeeds
    ads_->load(AdFormat::Interstitial, apiData().interstitialAndroidAdID, newRequest(),
               onMainThread<LoadResult, LoadError>(&Self::interstitialLoaded));
}

// A load ends in one of three ways: an error, no fill (neither error nor ad) or an ad. The first
// two clear only the flag; interstitialAd keeps the former ad, so a non-null field alone does not
// mean there is something to show.
void GoogleAdMobController::interstitialLoaded(const LoadResult& ad, const LoadError& error) {
    if (error) {
        PrintStatus("Interstitial ad failed to load with error: " + error->message);
        canShowInterstitialad = false;
        return;
    }
    if (!ad) {
        analytics_->logEvent("Interstitial_NoFill");
        PrintStatus("Interstitial ad failed to load.");
        canShowInterstitialad = false;
        return;
    }
    PrintStatus("Interstitial ad loaded.");
    // Stored before subscribing, as reportRevenue() looks up the ad source through this field when
    // a paid event arrives.
    interstitialAd = ad;
    canShowInterstitialad = true;
    FullScreenAdEvents events;
    events.opened = onMainThread<>([](Self& c) { c.PrintStatus("Interstitial ad opening."); });
    events.closed = onMainThread<>(&Self::interstitialClosed);
    events.impressionRecorded =
        onMainThread<>([](Self& c) { c.PrintStatus("Interstitial ad recorded an impression."); });
    events.clicked = onMainThread<>([](Self& c) { c.PrintStatus("Interstitial ad recorded a click."); });
    events.failedToShow = onMainThread<const AdError&>([](Self& c, const AdError& failure) {
        c.analytics_->logEvent("Interstitial_Failed");
        c.PrintStatus("Interstitial ad failed to show with error: " + failure.message);
    });
    events.paid = onMainThread<const AdValue&>(
        [](Self& c, const AdValue& value) { c.paidEvent(AdFormat::Interstitial, value); });
    ad->subscribe(std::move(events));
}

// callBack is stored for interstitialClosed(), which runs it when the ad closes; with no ad ready
// it runs here at once and a new load is requested. Each call replaces the stored callback, and an
// empty one, such as the nullptr from AdsCall, is skipped.
void GoogleAdMobController::ShowInterstitialAd(std::function<void()> callBack) {
    OnInterstitialAdShowed = std::move(callBack);
    if (interstitialAd && canShowInterstitialad) {
        analytics_->logEvent("interstitial_shown");
        settings_->setInt("RewardedWatched", 1);
        interstitialAd->show();
        return;
    }
    if (OnInterstitialAdShowed) OnInterstitialAdShowed();
    PrintStatus("Interstitial ad is not ready yet.");
    RequestAndLoadInterstitialAd();
    analytics_->logEvent("Interstitial_NotReady");
}

// AdClose carries the running total: a stored 4 becomes 5, and AdcountImpression() gets that 5 as
// the last step, after the caller's callback. Without an Integration instance the count, the
// reload and the callback still happen.
void GoogleAdMobController::interstitialClosed() {
    engine::Log& log = engine().log();
    PrintStatus("Interstitial ad closed.");
    log.write("Ad closed");
    const int closed = settings_->getInt("AdClose") + 1;
    settings_->setInt("AdClose", closed);
    log.write(std::to_string(closed) + " addcount cclose");
    Integration* driver = Integration::instance.get();
    if (driver) driver->InitSDK();
    PrintStatus("Interstitial ad closed.");
    RequestAndLoadInterstitialAd();
    if (OnInterstitialAdShowed) OnInterstitialAdShowed();
    if (driver) driver->AdcountImpression(closed);
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->destroy();
}

// ---- rewarded ----

void GoogleAdMobController::RequestAndLoadRewardedAd() {
    PrintStatus("Requesting Rewarded ad.");
    ads_->load(AdFormat::Rewarded, apiData().rewardedAndroidAdID, newRequest(),
               onMainThread<LoadResult, LoadError>(&Self::rewardedLoaded));
}

void GoogleAdMobController::rewardedLoaded(const LoadResult& ad, const LoadError& error) {
    if (error) {
        PrintStatus("Rewarded ad failed to load with error: " + error->message);
        canShowRewardad = false;
        return;
    }
    if (!ad) {
        PrintStatus("Rewarded ad failed to load.");
        canShowRewardad = false;
        return;
    }
    PrintStatus("Rewarded ad loaded.");
    rewardedAd = ad;
    canShowRewardad = true;
    // Runs after the field and the flag are set, so a listener that looks at them finds the ad
    // ready.
    if (OnRewardedLoaded) OnRewardedLoaded();
    FullScreenAdEvents events;
    events.opened = onMainThread<>([](Self& c) { c.PrintStatus("Rewarded ad opening."); });
    events.closed = onMainThread<>(&Self::rewardedClosed);
    events.impressionRecorded = onMainThread<>([](Self& c) { c.PrintStatus("Rewarded ad recorded an impression."); });
    events.clicked = onMainThread<>([](Self& c) { c.PrintStatus("Rewarded ad recorded a click."); });
    events.failedToShow = onMainThread<const AdError&>([](Self& c, const AdError& failure) {
        c.PrintStatus("Rewarded ad failed to show with error: " + failure.message);
    });
    events.paid =
        onMainThread<const AdValue&>([](Self& c, const AdValue& value) { c.paidEvent(AdFormat::Rewarded, value); });
    ad->subscribe(std::move(events));
}

// Differs from ShowInterstitialAd() when nothing is ready: callBack is kept but not run, and only
// a new load is requested.
void GoogleAdMobController::ShowRewardedAd(std::function<void()> callBack) {
    OnRewardedEarned = std::move(callBack);
    if (rewardedAd && canShowRewardad) {
        rewardedAd->show(onMainThread<const AdReward&>(&Self::rewardGranted));
        return;
    }
    PrintStatus("Rewarded ad is not ready yet.");
    RequestAndLoadRewardedAd();
}

void GoogleAdMobController::rewardGranted(const AdReward& reward) {
    settings_->setInt("RewardedWatched", 1);
    PrintStatus(fmt::format("Rewarded ad granted a reward: {}", reward.amount));
}

// Closing is what runs the stored callback, whether or not rewardGranted() came before; that
// method only sets RewardedWatched and logs.
void GoogleAdMobController::rewardedClosed() {
    PrintStatus("Rewarded ad closed.");
    if (OnRewardedEarned) OnRewardedEarned();
    RequestAndLoadRewardedAd();
}

// ---- revenue ----

void GoogleAdMobController::paidEvent(AdFormat format, const AdValue& value) {
    const char* line = format == AdFormat::Interstitial ? "Interstitial ad received a paid event."
                                                        : "Rewarded ad received a paid event.";
    const std::string message = fmt::format("{0} (currency: {1}, value: {2}", line, value.currencyCode, value.valueMicros);
    reportRevenue(format, value);
    PrintStatus(message);
}

// Sends one payment to two services. The singular_ service gets it in each case; the adjust_
// report carries the name of the ad source, so it is sent only if the held ad has response info.
// For 2500000 micro-units both get 2.5.
void GoogleAdMobController::reportRevenue(AdFormat format, const AdValue& value) {
    // Single precision, as the revenue reports have always been computed: 1500 micro-units report
    // the float nearest 0.0015.
    const double amount = static_cast<float>(value.valueMicros) / 1000000.0f;
    singular_->adRevenue("Admob", value.currencyCode, amount);
    const std::shared_ptr<FullScreenAd>& held = format == AdFormat::Interstitial ? interstitialAd : rewardedAd;
    if (!held) return;
    const std::optional<AdResponseInfo> response = held->responseInfo();
    if (!response) return;
    adjust_->trackAdRevenue({"admob_sdk", amount, value.currencyCode, response->loadedAdapterAdSourceName});
}

// ---- services ----

APIData& GoogleAdMobController::apiData() const {
    if (!apiData_) throw engine::MissingReference("GoogleAdMobController has no configuration asset");
    return *apiData_;
}

// The two "loaded" fields tell only that an ad is held: after a failed reload, "interstitial
// loaded" can be true while "can show interstitial" is false.
void GoogleAdMobController::describe(engine::Inspector& inspector) const {
    inspector.field("version", version);
    inspector.field("can show interstitial", canShowInterstitialad);
    inspector.field("can show rewarded", canShowRewardad);
    inspector.field("interstitial loaded", interstitialAd != nullptr);
    inspector.field("rewarded loaded", rewardedAd != nullptr);
}

}  // namespace game
