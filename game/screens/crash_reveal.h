#pragma once
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace game {

class CameraShake;

// Lets a crash be seen before the screen that follows it covers the picture. When its screen opens
// at a crash, the camera shakes and a white flash fades while the explosion plays with nothing
// over it; after `_Delay` the backdrop dims in and the held-back pieces (the card, and whatever
// else takes presses) come in, the card with its values in place. Only the screen's first showing
// in a scene load comes at a crash; opened from `_ImmediateFrom` (the continue offer's "no"
// opening game over) or shown again, it shows at once.
class CrashReveal : public engine::Component {
public:
    float _Delay = 0.6f;
    float _DimDuration = 0.2f;
    float _FlashDuration = 0.25f;
    float _FlashAlpha = 0.55f;
    std::vector<engine::Ref<engine::SceneObject>> _HeldBack;
    engine::Ref<engine::Image> _Flash;
    engine::Ref<CameraShake> _Shake;
    engine::Ref<engine::SceneObject> _ImmediateFrom;

    bool revealing() const { return mfElapsed < _Delay + _DimDuration; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void onCreate() override;
    void onEnable() override;
    void update() override;

private:
    void apply();

    engine::Color mcBackdrop{0, 0, 0, 0};
    bool mbShown = false;
    float mfElapsed = 1e9f;
};

}  // namespace game
