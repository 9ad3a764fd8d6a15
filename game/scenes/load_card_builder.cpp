#include "game/scenes/load_card_builder.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_theme.h"
#include "game/effects/scene_load_card.h"
#include "game/scenes/screen_widgets.h"

namespace game {

namespace {
// Over every screen of the scenes, under the full-screen advertisement, which may open while the
// card is still up.
constexpr int kSortOrder = 50;
constexpr const char* kCanvasName = "LoadCardCanvas";
}  // namespace

// Looked for by name, inactive included: a card made in a build that has not ended yet has not run
// its creation callback, so the class-wide reference cannot tell yet.
void LoadCardBuilder::ensure(engine::World& world) {
    if (world.findIncludingInactive(std::string("/") + kCanvasName)) return;
    engine::SceneObject& canvas = ScreenWidgets::canvas(world, kCanvasName, kSortOrder);
    canvas.keepAcrossLoads();
    engine::SceneObject& card = ScreenWidgets::screen(canvas, "LoadingCard", false);
    card.component<engine::Image>()->setColor({0.04f, 0.05f, 0.11f, 1});
    ScreenWidgets::label(card, "LoadingText", "LOADING", {600, 80}, {0, 0}, 56, engine::UiTheme::kAccent, true);
    canvas.add<SceneLoadCard>()._card = card;
}

}  // namespace game
