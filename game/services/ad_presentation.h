#pragma once
#include <functional>
#include <utility>

#include "game/services/ads_sdk.h"
#include "game/services/services_config.h"

namespace game {

// One advertisement on screen, handed to the AdPresenter that draws it. The presenter reports on
// the main thread what the player does: a click, and once, the end of the showing.
class AdPresentation {
public:
    using Ended = std::function<void(bool watchedToEnd)>;

    AdPresentation(AdCreative creative, AdFormat format, std::function<void()> clicked, Ended ended)
        : creative_(std::move(creative)), format_(format), clicked_(std::move(clicked)), ended_(std::move(ended)) {}

    const AdCreative& creative() const { return creative_; }
    AdFormat format() const { return format_; }
    bool ended() const { return hasEnded_; }

    void click() {
        if (!hasEnded_ && clicked_) clicked_();
    }
    // Closes the advertisement: watched to the end (a rewarded one grants its reward) or early.
    void end(bool watchedToEnd) {
        if (hasEnded_) return;
        hasEnded_ = true;
        if (ended_) ended_(watchedToEnd);
    }

private:
    AdCreative creative_;
    AdFormat format_;
    std::function<void()> clicked_;
    Ended ended_;
    bool hasEnded_ = false;
};

}  // namespace game
