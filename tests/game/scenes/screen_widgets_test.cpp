#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/scenes/screen_widgets.h"
#include "support/engine_fixture.h"

namespace {

// A button's caption is found by what it is, not by what it is called: renaming it breaks
// nothing, and a button without one is reported by name instead of dereferencing nothing.
TEST(ScreenWidgetsTest, TheCaptionIsFoundByKindAndAMissingOneIsReported) {
    testing_support::EngineFixture fixture;
    engine::SceneObject& canvas = game::ScreenWidgets::canvas(fixture.world(), "Canvas", 0);
    engine::Button& button = game::ScreenWidgets::button(canvas, "PlayButton", "PLAY", {300, 80}, {0, 0}, nullptr);
    engine::Label& caption = game::ScreenWidgets::captionOf(button);
    EXPECT_EQ(caption.text(), "PLAY");
    caption.object().setName("Caption");
    EXPECT_EQ(&game::ScreenWidgets::captionOf(button), &caption);

    engine::Button& bare = fixture.world().create("Bare", &canvas).add<engine::Button>();
    EXPECT_THROW(game::ScreenWidgets::captionOf(bare), std::logic_error);
    EXPECT_EQ(button.onClick.size(), 0u) << "an empty handler is left for the builder of what the button opens";
}

}  // namespace
