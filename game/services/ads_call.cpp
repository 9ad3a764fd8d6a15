#include "game/services/ads_call.h"

#include "engine/store/settings.h"
#include "game/services/google_ad_mob_controller.h"

namespace game {

void AdsCall::start() {
    if (service<engine::Settings>().getInt("FirstInstall") == 1)
        GoogleAdMobController::AdmobManager->ShowInterstitialAd(nullptr);
}

}  // namespace game
