#pragma once
#include <functional>
#include <string>

#include "engine/core/core.h"
#include "engine/ui/ui_theme.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// Small builders for the scenes' screens, in the engine's UI look: a canvas, a named screen object
// over a card, buttons bound to an operation, text labels. Buttons and labels are direct children
// of the screen they are placed on, so that scripts reach them as "Screen/Button"; positions are
// offsets in reference pixels from the centre of the screen.
class ScreenWidgets {
public:
    static engine::SceneObject& canvas(engine::World& world, const std::string& name, int sortOrder);
    // A full-screen object, dimming what lies under it unless told not to; with a card size, a card
    // in its middle.
    static engine::SceneObject& screen(engine::SceneObject& canvas, const std::string& name, bool active,
                                       engine::Vec2 cardSize = {0, 0}, bool dimmed = true);
    static engine::Button& button(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                  engine::Vec2 at, std::function<void()> onClick, bool primary = true);
    static engine::Label& label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                engine::Vec2 at, float fontSize = engine::UiTheme::kBodySize,
                                engine::Color colour = engine::UiTheme::kText);

    static constexpr engine::Vec2 kButtonSize{360, engine::UiTheme::kButtonHeight};
};

}  // namespace game
