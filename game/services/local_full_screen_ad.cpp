/*
 * Hands showing over to the SDK and guards the event handlers with a mutex.
 */
#include "game/services/local_full_screen_ad.h"

#include "game/services/local_ads_sdk.h"

namespace game {

void LocalFullScreenAd::subscribe(FullScreenAdEvents events) {
    const std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

// shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the ad.
void LocalFullScreenAd::show(RewardHandler onReward) { sdk_.show(shared_from_this(), std::move(onReward)); }

FullScreenAdEvents LocalFullScreenAd::events() const {
    const std::lock_guard lock(mutex_);
    return events_;
}

}  // namespace game
