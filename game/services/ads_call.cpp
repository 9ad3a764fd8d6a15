/*
 * Requests an interstitial at scene start, without a callback, if a controller exists and
 * FirstInstall is 1.
 */
#include "game/services/ads_call.h"

#include "engine/store/settings.h"
#include "game/services/google_ad_mob_controller.h"

namespace game {

void AdsCall::start() {
    GoogleAdMobController* ads = GoogleAdMobController::AdmobManager.get();
    if (ads && settings_->getInt("FirstInstall") == 1) ads->ShowInterstitialAd(nullptr);
}

}  // namespace game
