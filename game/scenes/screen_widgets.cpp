#include "game/scenes/screen_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

engine::SceneObject& ScreenWidgets::screen(engine::World& world, const std::string& name, bool active) {
    engine::SceneObject& screen = world.create(name);
    screen.setActive(active);
    return screen;
}

engine::Button& ScreenWidgets::button(engine::World& world, engine::SceneObject& parent, const std::string& name,
                                      const std::string& text, std::function<void()> onClick) {
    engine::SceneObject& object = world.create(name, &parent);
    object.add<engine::Image>().setColor({0.95f, 0.45f, 0.12f, 1});
    auto& caption = object.add<engine::Label>();
    caption.setText(text);
    caption.bold = true;
    auto& button = object.add<engine::Button>();
    button.onClick.add(std::move(onClick));
    return button;
}

engine::Label& ScreenWidgets::label(engine::World& world, engine::SceneObject& parent, const std::string& name,
                                    const std::string& text, float fontSize) {
    engine::SceneObject& object = world.create(name, &parent);
    auto& label = object.add<engine::Label>();
    label.setText(text);
    label.fontSize = fontSize;
    return label;
}

}  // namespace game
