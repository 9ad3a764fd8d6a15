#include "game/services/share.h"

#include "engine/platform/platform_services.h"
#include "game/services/api_data.h"

namespace game {

void share::OnAndroidTextSharingClick() { startRoutine(shareAtEndOfFrame()); }

// Shares once the frame is drawn, so that the button's own reaction is on screen first.
engine::Routine share::shareAtEndOfFrame() {
    co_await engine::endOfFrame();
    if (!apiData) throw engine::MissingReference("share has no configuration asset");
    const bool shared = platform_->shareText(apiData->shareURL, apiData->shareURL, "Share Via");
    if (onShared) onShared(shared);
}

void share::RateUs() {
    engine::PlatformServices& platform = *platform_;
    platform.openUrl(platform.storeListing().detailsPage());
}

}  // namespace game
