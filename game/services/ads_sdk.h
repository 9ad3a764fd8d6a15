#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class AdFormat { Interstitial, Rewarded };

struct AdError {
    std::string message;
};

// Revenue of one paid event, in micro-units of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    double amount = 0;
    std::string type;
};

struct AdResponseInfo {
    std::string loadedAdapterAdSourceName;
};

enum class ChildDirectedTreatment { Unspecified, ChildDirected, NotChildDirected };

struct AdRequestConfiguration {
    std::vector<std::string> testDeviceIds;
    ChildDirectedTreatment childDirectedTreatment = ChildDirectedTreatment::Unspecified;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

// What a shown advertisement reports. The SDK calls these on its own thread.
struct FullScreenAdEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

// A loaded interstitial or rewarded advertisement.
class FullScreenAd {
public:
    using RewardHandler = std::function<void(const AdReward&)>;

    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    virtual void subscribe(FullScreenAdEvents events) = 0;
    // Shows it full screen; a rewarded advertisement calls onReward (on the SDK's thread) when it
    // grants its reward. Interstitials ignore the handler.
    virtual void show(RewardHandler onReward = {}) = 0;
    virtual void destroy() = 0;
    virtual std::optional<AdResponseInfo> responseInfo() const = 0;
};

// The ads SDK, by the operations the ad controller uses. Completions and advertisement events come
// on the SDK's own schedule and thread; runOnMainThread queues a step for the game's main thread.
class AdsSdk {
public:
    // Exactly one of the two is set, or neither when the load found no advertisement (no fill).
    using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~AdsSdk() = default;
    virtual void setIosAppPauseOnBackground(bool pause) = 0;
    virtual void setRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    // The test device identifier that stands for every simulator.
    virtual std::string simulatorDeviceId() const = 0;
    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual void load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      LoadCompletion onLoaded) = 0;
    virtual void runOnMainThread(std::function<void()> step) = 0;
};

}  // namespace game
