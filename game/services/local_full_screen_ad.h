#pragma once
#include <memory>
#include <mutex>
#include <utility>

#include "game/services/ads_sdk.h"
#include "game/services/services_config.h"

namespace game {

class LocalAdsSdk;

// An advertisement of the local ads SDK: one creative, shown at most once.
class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalAdsSdk& sdk, AdFormat format, AdCreative creative, AdResponseInfo response)
        : sdk_(sdk), format_(format), creative_(std::move(creative)), response_(std::move(response)) {}

    AdFormat format() const override { return format_; }
    void subscribe(FullScreenAdEvents events) override;
    void show(RewardHandler onReward) override;
    void destroy() override { destroyed_ = true; }
    std::optional<AdResponseInfo> responseInfo() const override { return response_; }

    const AdCreative& creative() const { return creative_; }
    bool destroyed() const { return destroyed_; }
    // Marks it shown; false when it had been shown before.
    bool markShown() { return !std::exchange(shown_, true); }
    // A copy, for the SDK's thread to call from while the game may subscribe anew.
    FullScreenAdEvents events() const;

private:
    LocalAdsSdk& sdk_;
    const AdFormat format_;
    const AdCreative creative_;
    const AdResponseInfo response_;
    mutable std::mutex mutex_;
    FullScreenAdEvents events_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace game
