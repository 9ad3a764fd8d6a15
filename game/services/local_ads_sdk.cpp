#include "game/services/local_ads_sdk.h"

#include "engine/core/engine.h"
#include "game/services/local_full_screen_ad.h"

namespace game {

LocalAdsSdk::LocalAdsSdk(engine::Engine& engine, LocalAdsSettings settings)
    : engine_(engine), settings_(std::move(settings)), random_(settings_.seed) {
    engine_.provide<AdsSdk>(*this);
    engine_.addModule(*this);
}

LocalAdsSdk::~LocalAdsSdk() { engine_.withdraw<AdsSdk>(); }

void LocalAdsSdk::setRequestConfiguration(const AdRequestConfiguration& configuration) {
    requestConfiguration_ = configuration;
}

// Like every completion, it goes to the SDK's thread from the next frame's start, never from a
// scene being built before the first frame: what the game hears and when depends on frames only.
void LocalAdsSdk::initialize(std::function<void()> onComplete) {
    initialized_ = true;
    if (!onComplete) return;
    pending_.push_back({now(), [this, onComplete = std::move(onComplete)] { thread_.post(onComplete); }});
}

void LocalAdsSdk::load(AdFormat format, const std::string& adUnitId, const AdRequest& /*request*/,
                       LoadCompletion onLoaded) {
    // The outcome is drawn now, so that it depends only on the order of requests.
    std::shared_ptr<LocalFullScreenAd> ad;
    std::optional<AdError> error;
    if (adUnitId.empty())
        error = AdError{"The ad unit identifier is empty."};
    else if (chance(settings_.loadErrorRate))
        error = AdError{settings_.loadErrorMessage};
    else if (chance(settings_.fillRate))
        ad = std::make_shared<LocalFullScreenAd>(*this, format, nextCreative(format),
                                                 AdResponseInfo{settings_.adSourceName});
    auto complete = [this, ad, error, onLoaded = std::move(onLoaded)] {
        thread_.post([ad, error, onLoaded] {
            if (onLoaded) onLoaded(ad, error);
        });
    };
    pending_.push_back({now() + settings_.loadLatencySeconds, std::move(complete)});
}

void LocalAdsSdk::runOnMainThread(std::function<void()> step) { engine_.mainThread().post(std::move(step), "the ads SDK"); }

void LocalAdsSdk::show(const std::shared_ptr<LocalFullScreenAd>& ad, FullScreenAd::RewardHandler onReward) {
    if (ad->destroyed()) return failToShow(ad, "The ad has been destroyed.");
    if (showing_) return failToShow(ad, "Another ad is being shown.");
    if (!ad->markShown()) return failToShow(ad, "The ad has already been shown.");
    if (chance(settings_.showFailureRate)) return failToShow(ad, settings_.showFailureMessage);

    const AdValue value{settings_.paidValueMicros, settings_.currencyCode};
    thread_.post([ad, value] {
        const FullScreenAdEvents events = ad->events();
        if (events.opened) events.opened();
        if (events.impressionRecorded) events.impressionRecorded();
        if (events.paid) events.paid(value);
    });
    showing_ = Showing{ad, std::move(onReward), now() + settings_.headlessWatchSeconds, nullptr};
    if (!presenter_) return;
    showing_->presentation = std::make_shared<AdPresentation>(
        ad->creative(), ad->format(),
        [this, ad] {
            thread_.post([ad] {
                if (const auto clicked = ad->events().clicked) clicked();
            });
        },
        [this](bool watchedToEnd) { endShowing(watchedToEnd); });
    presenter_->present(showing_->presentation);
}

void LocalAdsSdk::failToShow(const std::shared_ptr<LocalFullScreenAd>& ad, std::string message) {
    thread_.post([ad, error = AdError{std::move(message)}] {
        if (const auto failed = ad->events().failedToShow) failed(error);
    });
}

void LocalAdsSdk::endShowing(bool watchedToEnd) {
    if (!showing_) return;
    Showing ended = std::move(*showing_);
    showing_.reset();
    const bool rewarded = watchedToEnd && ended.ad->format() == AdFormat::Rewarded && ended.onReward;
    const AdReward reward{settings_.rewardAmount, settings_.rewardType};
    thread_.post([ad = ended.ad, onReward = std::move(ended.onReward), rewarded, reward] {
        if (rewarded) onReward(reward);
        if (const auto closed = ad->events().closed) closed();
    });
}

void LocalAdsSdk::beginFrame(engine::Engine&) {
    const float time = now();
    // Completions may request new loads; those wait for a later frame.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& load) {
        if (load.dueAt > time) return false;
        due.push_back(std::move(load));
        return true;
    });
    for (Pending& load : due) load.complete();
    if (showing_ && !showing_->presentation && time >= showing_->endsAt) endShowing(!settings_.closeBeforeReward);
}

// What the SDK's thread delivers in a frame reaches the game at the start of the next one, however
// busy the machine is: a run with a fixed frame time writes the same log every time.
void LocalAdsSdk::endFrame(engine::Engine&) { thread_.waitUntilIdle(); }

AdCreative LocalAdsSdk::nextCreative(AdFormat format) {
    if (settings_.creatives.empty())
        return AdCreative{format == AdFormat::Rewarded ? "Rewarded advertisement" : "Advertisement"};
    return settings_.creatives[creativeIndex_++ % settings_.creatives.size()];
}

bool LocalAdsSdk::chance(float rate) {
    if (rate <= 0) return false;
    if (rate >= 1) return true;
    return std::uniform_real_distribution<float>(0, 1)(random_) < rate;
}

float LocalAdsSdk::now() const { return engine_.time().time(); }

}  // namespace game
