#pragma once
#include "engine/core/core.h"
#include "engine/ui/immediate_skin.h"

namespace game {

// A stand-alone sensitivity slider drawn with the immediate-mode GUI. Its object's position and
// local scale, read as fractions of the screen, place it: the position is the slider's centre
// (from the bottom-left), the scale its size. The value it takes is not stored.
class SliderTest : public engine::Component {
public:
    float hSliderValue = 0;
    engine::ImmediateSkin _skin;

protected:
    void drawGui() override;

private:
    engine::Rect rect{0, 0, 0, 0};
};

}  // namespace game
