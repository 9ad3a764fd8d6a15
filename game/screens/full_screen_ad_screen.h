#pragma once
#include <memory>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/services/ad_presenter.h"

namespace game {

class LocalAdsSdk;

// Draws the local ads SDK's advertisements over everything: the creative's picture and title, a
// countdown with a progress bar, and a close button. Watched to the end of its countdown, an
// advertisement closes by itself (a rewarded one has then earned its reward); the close button
// leaves it early. One per application run, kept across scene loads.
class FullScreenAdScreen : public engine::Component, public AdPresenter {
public:
    static engine::Instance<FullScreenAdScreen> instance;

    engine::Ref<engine::SceneObject> _View;
    engine::Ref<engine::Image> _Backdrop;
    engine::Ref<engine::Image> _Picture;
    engine::Ref<engine::Label> _Title;
    engine::Ref<engine::Label> _Kind;
    engine::Ref<engine::Label> _Countdown;
    engine::Ref<engine::UiRect> _Progress;

    void setAds(LocalAdsSdk& ads) { mAds = &ads; }

    void present(std::shared_ptr<AdPresentation> presentation) override;
    void Close();
    void PictureClick();

    bool showing() const { return mPresentation != nullptr; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void onCreate() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void end(bool watchedToEnd);
    void showRemaining(float remaining) const;

    LocalAdsSdk* mAds = nullptr;
    std::shared_ptr<AdPresentation> mPresentation;
    float mfShownAt = 0;
};

}  // namespace game
