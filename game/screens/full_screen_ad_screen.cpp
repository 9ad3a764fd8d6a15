/*
 * Holds the advertisement handed to present() and counts its length down from the time it was
 * shown. Running out ends it as watched, while the close button or the destruction of this object
 * ends it as not watched. Each of these goes through end(), which lets go of the presentation
 * before reporting the result; a held presentation is also what marks the screen as showing.
 */
#include "game/screens/full_screen_ad_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/inspector_reference.h"
#include "game/services/local_ads_sdk.h"

namespace game {

engine::Instance<FullScreenAdScreen> FullScreenAdScreen::instance;

void FullScreenAdScreen::onCreate() {
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossLoads();
}

void FullScreenAdScreen::start() {
    // Only the instance that claimed the slot in onCreate() registers, so a duplicate can't take
    // over as presenter.
    if (instance != this || !mAds) return;
    mAds->setPresenter(this);
}

// The SDK must not draw through a presenter that is gone.
void FullScreenAdScreen::onDestroy() {
    if (instance == this && mAds) mAds->setPresenter(nullptr);
    if (mPresentation) end(false);
}

void FullScreenAdScreen::present(std::shared_ptr<AdPresentation> presentation) {
    mPresentation = std::move(presentation);
    mfShownAt = engine().time().time();
    const AdCreative& creative = mPresentation->creative();
    const engine::Color colour{creative.colour[0], creative.colour[1], creative.colour[2], 1};
    _Backdrop->setColor({colour.x * 0.22f, colour.y * 0.22f, colour.z * 0.22f, 1});
    _Picture->setColor(colour);
    _Title->setText(creative.title);
    _Kind->setText(mPresentation->format() == AdFormat::Rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT");
    showRemaining(creative.countdownSeconds);
    _View->setActive(true);
}

void FullScreenAdScreen::update() {
    if (!mPresentation) return;
    const float length = mPresentation->creative().countdownSeconds;
    const float remaining = length - (engine().time().time() - mfShownAt);
    // Returns at once because end() has cleared mPresentation, which showRemaining() dereferences.
    if (remaining <= 0) return end(true);
    showRemaining(remaining);
}

void FullScreenAdScreen::showRemaining(float remaining) const {
    const float length = mPresentation->creative().countdownSeconds;
    const bool rewarded = mPresentation->format() == AdFormat::Rewarded;
    // Rounded up, so 2.1 s left reads as 3 and the count never shows 0 while time remains.
    const int seconds = static_cast<int>(std::ceil(remaining));
    _Countdown->setText(fmt::format("{} {} s", rewarded ? "Reward in" : "Closes in", seconds));
    // The bar fills as time passes: 2 s left of 5 puts the anchor at 0.6. A zero length gives a
    // full bar instead of a division by zero.
    _Progress->anchorMax.x = length > 0 ? 1 - remaining / length : 1;
}

void FullScreenAdScreen::Close() { end(false); }

void FullScreenAdScreen::PictureClick() {
    if (mPresentation) mPresentation->click();
}

void FullScreenAdScreen::end(bool watchedToEnd) {
    // Moved out before the callback, so a present() made from inside it is not wiped here, and a
    // second end() finds nothing to report.
    const std::shared_ptr<AdPresentation> ended = std::move(mPresentation);
    mPresentation.reset();
    if (_View) _View->setActive(false);
    if (ended) ended->end(watchedToEnd);
}

void FullScreenAdScreen::describe(engine::Inspector& inspector) const {
    inspector.field("showing", mPresentation != nullptr);
    inspector.field("shown at", mfShownAt);
    engine::describeReference(inspector, "view", _View);
    engine::describeReference(inspector, "title", _Title);
    engine::describeReference(inspector, "countdown", _Countdown);
}

}  // namespace game
