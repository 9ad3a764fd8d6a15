#include "game/screens/slider_test.h"

#include "engine/ui/immediate_gui.h"

namespace game {

void SliderTest::drawGui() {
    engine::ImmediateGui::setSkin(_skin);
    const float width = static_cast<float>(engine().screen().width());
    const float height = static_cast<float>(engine().screen().height());
    const engine::Vec3 p = object().transform().position();
    const engine::Vec3 s = object().transform().localScale();
    // The immediate-mode GUI counts y from the top of the screen.
    rect = {p.x * width - s.x * width * 0.5f, height - p.y * height - s.y * height * 0.5f, s.x * width,
            s.y * height};
    hSliderValue = engine::ImmediateGui::horizontalSlider(rect, hSliderValue, 0, 10);
}

}  // namespace game
