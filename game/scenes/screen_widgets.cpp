#include "game/scenes/screen_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"

namespace game {

engine::SceneObject& ScreenWidgets::canvas(engine::World& world, const std::string& name, int sortOrder) {
    return engine::UiBuilder::canvas(world, name, sortOrder);
}

engine::SceneObject& ScreenWidgets::screen(engine::SceneObject& canvas, const std::string& name, bool active,
                                           engine::Vec2 cardSize, bool dimmed) {
    engine::SceneObject& screen = engine::UiBuilder::screen(canvas, name, dimmed);
    if (cardSize.x > 0) engine::UiBuilder::panel(screen, "Card", cardSize);
    screen.setActive(active);
    return screen;
}

engine::Button& ScreenWidgets::button(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                      engine::Vec2 at, std::function<void()> onClick, bool primary) {
    engine::Button& button = primary ? engine::UiBuilder::primaryButton(parent, name, text, kButtonSize)
                                     : engine::UiBuilder::secondaryButton(parent, name, text, kButtonSize);
    engine::UiBuilder::rectOf(button).offset = at;
    button.onClick.add(std::move(onClick));
    return button;
}

engine::Label& ScreenWidgets::label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                    engine::Vec2 at, float fontSize, engine::Color colour) {
    engine::Label& label = engine::UiBuilder::label(parent, name, text, {900, fontSize * 1.5f}, fontSize, colour);
    engine::UiBuilder::rectOf(label).offset = at;
    return label;
}

}  // namespace game
