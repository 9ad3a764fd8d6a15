/*
 * Checks UI layout by numbers alone, with no pixels read. The first test feeds screen sizes
 * straight to a scaler; the others build UI objects in a world, run a frame and then compare the
 * resulting rectangles or element order. Rectangles are in screen pixels with y growing upward,
 * while sizes and offsets given to the builder are in reference pixels, so expectations multiply
 * them by the canvas scale. A change to the UI shows in the rectangles only after another frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/fixture.h"
#include "tests/engine/ui/settings_screen.h"

namespace engine {
namespace {

TEST(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
    struct Case {
        float match, width, height, factor;
    };
    // Against the 1280x720 reference, 2560x1080 gives ratios of 2 and 1.5. An even match yields
    // sqrt(2 * 1.5), about 1.732; a plain average would give 1.75, which the 1e-4 tolerance
    // rejects.
    const Case cases[] = {
        {0, 2560, 1080, 2.0f},                     // follows the width
        {1, 2560, 1080, 1.5f},                     // follows the height
        {0.5f, 2560, 1080, std::sqrt(3.0f)},       // the geometric mean
        {0.5f, 1280, 720, 1.0f},                   // the reference itself
        {5.0f, 2560, 1080, 1.5f},                  // a match above 1 counts as 1
        {0.5f, 0, 720, 1.0f},                      // a degenerate screen keeps the reference scale
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.referenceResolution = {1280, 720};
        scaler.setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.scaleFactor(c.width, c.height), c.factor, 1e-4f) << c.match << " " << c.width;
    }
}

class UiLayoutTest : public UiTest {};

// One screen on three displays: the card stays centred at its scaled size, a corner button keeps
// its margin to the top-right corner, and the back button keeps its distance to the card's bottom.
TEST_F(UiLayoutTest, AScreenKeepsItsAnchorsAndScaledSizeOnEveryAspect) {
    struct Display {
        int width, height;
    };
    for (const Display display : {Display{1280, 720}, Display{2400, 1080}, Display{1024, 768}}) {
        SCOPED_TRACE(std::to_string(display.width) + "x" + std::to_string(display.height));
        start(display.width, display.height);
        const SettingsScreenFixture screen = SettingsScreenFixture::build(world());
        Button& pause = UiBuilder::secondaryButton(*screen.screen, "PauseButton", "II", {88, 88});
        UiBuilder::rectOf(pause).pin({1, 1}, {88, 88}, {-24, -24});
        frame();

        const float w = static_cast<float>(display.width), h = static_cast<float>(display.height);
        // Worked out here rather than asked of the scaler, so the two check each other. For
        // 2400x1080 it is sqrt(1.875 * 1.5), about 1.677, which makes the 760-wide card about
        // 1274.6 pixels wide.
        const float s = std::sqrt(w / 1280 * h / 720);  // match 0.5
        const Vec2 cardSize = UiBuilder::rectOf(*world().find("Card")).size;  // reference pixels
        const Rect card = rectOf("Card");
        EXPECT_NEAR(card.width, cardSize.x * s, 0.01f);
        EXPECT_NEAR(card.height, cardSize.y * s, 0.01f);
        EXPECT_NEAR(card.x + card.width / 2, w / 2, 0.01f);
        EXPECT_NEAR(card.y + card.height / 2, h / 2, 0.01f);

        const Rect corner = rectOf("PauseButton");
        EXPECT_NEAR(corner.x + corner.width, w - 24 * s, 0.01f);
        EXPECT_NEAR(corner.y + corner.height, h - 24 * s, 0.01f);
        EXPECT_NEAR(corner.width, 88 * s, 0.01f);

        const Rect back = rectOf("BackButton");
        // The fixture places the button's centre 40 plus half its height above the card's bottom
        // edge, which leaves 40 reference pixels between the two lower edges.
        EXPECT_NEAR(back.y - card.y, 40 * s, 0.01f);
        EXPECT_NEAR(back.width, 300 * s, 0.01f);
        const Rect screenRect = rectOf("Settings");
        EXPECT_EQ(screenRect, (Rect{0, 0, w, h}));
    }
}

TEST_F(UiLayoutTest, TheTransformMovesAndScalesAControlWithItsChildren) {
    const SettingsScreenFixture screen = SettingsScreenFixture::build(world());
    frame();
    const Rect before = rectOf("BackButton");
    const Rect captionBefore = rectOf("BackButton/Label");

    // The fixture gives this button a centred pivot, so growing from 300 to 360 pixels wide must
    // leave its centre where it was.
    screen.back->transform().setLocalScale({1.2f, 1.2f, 0});  // a pulse about the centre
    frame();
    const Rect pulsed = rectOf("BackButton");
    EXPECT_NEAR(pulsed.width, before.width * 1.2f, 0.01f);
    EXPECT_NEAR(centre(pulsed).x, centre(before).x, 0.01f);
    EXPECT_NEAR(centre(pulsed).y, centre(before).y, 0.01f);
    EXPECT_NEAR(rectOf("BackButton/Label").width, captionBefore.width * 1.2f, 0.01f);

    // Undone before the move is measured: the larger scale alone would shift the button's left
    // edge by 30 pixels.
    screen.back->transform().setLocalScale({1, 1, 1});
    world().find("Card")->transform().setLocalPosition({100, -20, 0});  // reference pixels, scale 1 here
    frame();
    EXPECT_NEAR(rectOf("BackButton").x, before.x + 100, 0.01f);
    EXPECT_NEAR(rectOf("BackButton").y, before.y - 20, 0.01f);
}

TEST_F(UiLayoutTest, DrawOrderIsCanvasSortOrderThenTheHierarchy) {
    // Created first but sorted last, so creation order alone would fail the test.
    SceneObject& top = UiBuilder::canvas(world(), "Top", 5);
    UiBuilder::image(top, "TopImage", {10, 10}, UiTheme::kAccent);
    SceneObject& bottom = UiBuilder::canvas(world(), "Bottom", 0);
    SceneObject& parent = UiBuilder::panel(bottom, "Parent", {100, 100});
    UiBuilder::image(parent, "Child", {10, 10}, UiTheme::kAccent);
    UiBuilder::image(bottom, "Sibling", {10, 10}, UiTheme::kAccent);
    SceneObject& hidden = UiBuilder::panel(bottom, "Hidden", {100, 100});
    UiBuilder::image(hidden, "HiddenChild", {10, 10}, UiTheme::kAccent);
    // Only the parent is switched off; its child must drop out of the list with it.
    hidden.setActive(false);
    frame();

    std::vector<std::string> order;
    for (const UiElement& element : ui().layout().elements()) order.push_back(element.object->name());
    // Canvases are listed too, and each parent comes directly before its children, so Child
    // precedes Sibling.
    EXPECT_EQ(order, (std::vector<std::string>{"Bottom", "Parent", "Child", "Sibling", "Top", "TopImage"}));
}

}  // namespace
}  // namespace engine
