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

// The builders of the game's screens, so that every screen speaks one visual language: a canvas
// that follows the phone's orientation (see OrientedCanvas), screens that dim the picture behind them, cards that come
// in with the shared entrance, and buttons and labels in the theme's colours and type sizes.
// Positions are reference pixels from the parent's centre.
class ScreenWidgets {
public:
    enum class Style { Primary, Secondary, Round };

    static engine::SceneObject& canvas(engine::World& world, const std::string& name, int sortOrder);
    // A full-screen screen object under the canvas, over a dimmed backdrop unless `dimmed` is false.
    static engine::SceneObject& screen(engine::SceneObject& canvas, const std::string& name, bool active,
                                       bool dimmed = true);
    // A press anywhere on a screen's dimmed backdrop that no card or control takes: build it
    // before the cards, so that they lie over it.
    static engine::Button& backdropTap(engine::SceneObject& screen, const std::string& name,
                                       std::function<void()> onClick);
    // The card a screen's content sits on; it enters each time the screen is shown.
    static engine::SceneObject& card(engine::SceneObject& screen, const std::string& name, engine::Vec2 size,
                                     engine::Vec2 at = {0, 0});
    // A bold heading across the top of a card.
    static engine::Label& title(engine::SceneObject& card, const std::string& name, const std::string& text);
    // A button; an empty `onClick` leaves the binding to whoever builds what it leads to.
    static engine::Button& button(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                                  engine::Vec2 size, engine::Vec2 at, std::function<void()> onClick,
                                  Style style = Style::Primary);
    static engine::Label& label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                engine::Vec2 size, engine::Vec2 at, float fontSize = engine::UiTheme::kBodySize,
                                engine::Color colour = engine::UiTheme::kText, bool bold = false);
    // A raised well with a small caption over a bold value; answers the value's label.
    static engine::Label& statBox(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                                  engine::Vec2 size, engine::Vec2 at);
    // A row of a settings card: a caption on the left and a value button on the right whose caption
    // the screen keeps up to date; answers the button.
    static engine::Button& settingRow(engine::SceneObject& card, const std::string& name, const std::string& caption,
                                      float fromTop, std::function<void()> onClick);
    // The caption label that a button built here carries.
    static engine::Label& captionOf(engine::Button& button);

    // A click handler that also plays the scene's button click.
    static std::function<void()> withClick(std::function<void()> onClick);
};

}  // namespace game
