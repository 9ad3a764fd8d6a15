#pragma once
#include "engine/core/core.h"

namespace engine {
class CanvasScaler;
}

namespace game {

// Keeps a canvas readable whichever way the phone is held. Held sideways, the layout follows the
// screen's height on a 1280 x 720 reference, so a 21:9 phone gains room at the sides and a 4:3
// tablet still holds the widest card. Held upright, it follows the width instead, on a reference
// just wide enough for the widest card, so nothing runs off the sides and the height to spare
// goes above and below. It follows the screen every frame, so a rotation re-lays the canvas.
class OrientedCanvas : public engine::Component {
public:
    static constexpr engine::Vec2 kLandscapeReference{1280, 720};
    static constexpr float kPortraitReferenceWidth = 880;

    static bool portrait(const engine::Screen& screen) { return screen.width() < screen.height(); }

protected:
    void onCreate() override;
    void update() override;

private:
    void apply();

    engine::Ref<engine::CanvasScaler> mScaler;
};

}  // namespace game
