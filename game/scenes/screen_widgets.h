#pragma once
#include <functional>
#include <string>

#include "engine/core/core.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// Small builders for the placeholder screens: a named screen object, a labelled button bound to
// an operation, a text label.
class ScreenWidgets {
public:
    static engine::SceneObject& screen(engine::World& world, const std::string& name, bool active);
    static engine::Button& button(engine::World& world, engine::SceneObject& parent, const std::string& name,
                                  const std::string& text, std::function<void()> onClick);
    static engine::Label& label(engine::World& world, engine::SceneObject& parent, const std::string& name,
                                const std::string& text, float fontSize = 32);
};

}  // namespace game
