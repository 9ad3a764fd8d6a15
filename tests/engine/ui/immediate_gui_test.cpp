#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/immediate_gui.h"
#include "tests/engine/ui/fixture.h"

namespace engine {
namespace {

// Draws one slider from 0 to 10 in a fixed rectangle, with a skin whose thumb has a fixed size,
// and keeps its answer.
class SliderProbe : public Component {
public:
    static constexpr Rect kRect{100, 100, 400, 20};  // top-left origin
    float value = 0;
    ImmediateSkin skin;

protected:
    void drawGui() override {
        ImmediateGui::setSkin(skin);
        value = ImmediateGui::horizontalSlider(kRect, value, 0, 10);
        ImmediateGui::label({100, 40, 400, 30}, "Sensitivity");
    }
};

class ImmediateGuiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        probe_ = &world().create("Probe").add<SliderProbe>();
        probe_->skin.horizontalSliderThumb.fixedWidth = 40;
        probe_->skin.horizontalSliderThumb.fixedHeight = 60;
        probe_->skin.horizontalSliderThumb.color = {0, 1, 0, 1};  // a colour nothing else uses
        frame();
    }
    // The pointer in Input's terms (origin bottom-left) for a top-left GUI position.
    Vec2 at(float x, float yFromTop) const { return {x, 720 - yFromTop}; }

    SliderProbe* probe_ = nullptr;
};

TEST_F(ImmediateGuiTest, TheThumbKeepsTheSkinsFixedSize) {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    const std::uint32_t green = UiDrawList::pack({0, 1, 0, 1});
    for (const UiVertex& vertex : ui().drawList().vertices()) {
        if (vertex.color != green) continue;
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Value 0: the thumb sits at the left end, centred on the slider's middle line.
    EXPECT_NEAR(high.x - low.x, 40, 1.5f);
    EXPECT_NEAR(high.y - low.y, 60, 1.5f);
    EXPECT_NEAR(low.x, 100, 1.5f);
    EXPECT_NEAR((low.y + high.y) / 2, 720 - 110, 1.5f);
}

TEST_F(ImmediateGuiTest, TheSliderFollowsAPressAndItsDrag) {
    // The thumb's centre travels from x + 20 to x + width - 20.
    press(at(300, 110));
    EXPECT_NEAR(probe_->value, 5, 0.01f);
    move(at(700, 110));
    EXPECT_EQ(probe_->value, 10) << "clamped at the end";
    move(at(120 + 36, 400));
    EXPECT_NEAR(probe_->value, 1, 0.01f) << "a drag goes on off the slider";
    release(at(120 + 36, 400));
    move(at(300, 110));
    EXPECT_NEAR(probe_->value, 1, 0.01f) << "without a press nothing changes";

    EXPECT_TRUE(ui().pointerOverUi(at(300, 110)));
    EXPECT_FALSE(ui().pointerOverUi(at(300, 300)));
}

TEST_F(ImmediateGuiTest, CallsOutsideAGuiDrawDoNothing) {
    EXPECT_EQ(ImmediateGui::horizontalSlider({0, 0, 100, 20}, 3, 0, 10), 3);
    ImmediateGui::label({0, 0, 100, 20}, "ignored");
    EXPECT_EQ(ImmediateGui::skin().horizontalSliderThumb.fixedWidth, 0) << "the default skin";
}

}  // namespace
}  // namespace engine
