/*
 * Wraps UiBuilder's canvases, panels, buttons and labels in the game's own sizes, colours and
 * offsets. A scene is built from the outside in: canvas, screen, card, then the controls on it,
 * with each step taking the object the step before returned. Nothing is remembered between calls,
 * so the returned reference is the caller's handle for binding a click or changing a text later.
 * Sound is kept apart: the builders bind the handler they are given, and it plays the click only
 * if it was wrapped with withClick first.
 */
#include "game/scenes/screen_widgets.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "game/managers/game_handler.h"
#include "game/screens/oriented_canvas.h"
#include "game/screens/screen_entrance.h"

namespace game {

using engine::UiBuilder;
using engine::UiTheme;

namespace {
constexpr float kRowHeight = 84;
// Leaves (84 - 66) / 2 = 9 above and below the button in a settings row, the same 9 that
// settingRow keeps at its right end.
constexpr engine::Vec2 kValueButton{230, 66};
}  // namespace

engine::SceneObject& ScreenWidgets::canvas(engine::World& world, const std::string& name, int sortOrder) {
    engine::SceneObject& canvas = UiBuilder::canvas(world, name, sortOrder, OrientedCanvas::kLandscapeReference, 1);
    canvas.add<OrientedCanvas>();
    return canvas;
}

engine::SceneObject& ScreenWidgets::screen(engine::SceneObject& canvas, const std::string& name, bool active,
                                           bool dimmed) {
    engine::SceneObject& screen = UiBuilder::screen(canvas, name, dimmed);
    screen.setActive(active);
    return screen;
}

// Invisible and without a pressed, focused or hovered look: the backdrop does not light up as a button.
engine::Button& ScreenWidgets::backdropTap(engine::SceneObject& screen, const std::string& name,
                                           std::function<void()> onClick) {
    // Alpha 0 hides the image, but the button still needs it as the area that takes presses. So
    // catchesPointer is left alone here, unlike on the decorative images below.
    engine::Image& area = UiBuilder::image(screen, name, {0, 0}, {0, 0, 0, 0});
    UiBuilder::rectOf(area).stretch();
    engine::Button& tap = area.object().add<engine::Button>();
    tap.tints.pressed = tap.tints.focused = tap.tints.hovered = tap.tints.normal;
    tap.onClick.add(std::move(onClick));
    return tap;
}

engine::SceneObject& ScreenWidgets::card(engine::SceneObject& screen, const std::string& name, engine::Vec2 size,
                                         engine::Vec2 at) {
    // A thin lighter rim around the face lifts the card off the dimmed picture.
    engine::SceneObject& card = UiBuilder::panel(screen, name, size, UiTheme::kPanelEdge);
    UiBuilder::rectOf(card).offset = at;
    // Made before the card's content so that it lies beneath it. The face is inset by 3 on each
    // side, and its corner radius is 3 smaller to keep the rim evenly wide around the corners.
    engine::Image& face = UiBuilder::image(card, name + "Face", {0, 0}, UiTheme::kPanel, UiTheme::kPanelRadius - 3);
    face.catchesPointer = false;
    UiBuilder::rectOf(face).stretch({3, 3, 3, 3});
    card.add<ScreenEntrance>();
    return card;
}

engine::Label& ScreenWidgets::title(engine::SceneObject& card, const std::string& name, const std::string& text) {
    engine::Label& heading = UiBuilder::title(card, name, text, 30);
    heading.setColor(UiTheme::kAccent);
    return heading;
}

engine::Button& ScreenWidgets::button(engine::SceneObject& parent, const std::string& name,
                                      const std::string& caption, engine::Vec2 size, engine::Vec2 at,
                                      std::function<void()> onClick, Style style) {
    // Round has no builder of its own: it starts as a secondary button and is reshaped below.
    engine::Button& button = style == Style::Primary ? UiBuilder::primaryButton(parent, name, caption, size)
                                                     : UiBuilder::secondaryButton(parent, name, caption, size);
    UiBuilder::rectOf(button).offset = at;
    if (style == Style::Round) {
        // Half the height turns the ends into semicircles: a 72 by 72 button gets radius 36 and
        // becomes a circle, a wider one a pill.
        button.sibling<engine::Image>()->cornerRadius = size.y * 0.5f;
        captionOf(button).fontSize = UiTheme::kBodySize;
    }
    // Calling an empty std::function throws, so an empty one is not added at all.
    if (onClick) button.onClick.add(std::move(onClick));
    return button;
}

engine::Label& ScreenWidgets::label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                    engine::Vec2 size, engine::Vec2 at, float fontSize, engine::Color colour,
                                    bool bold) {
    engine::Label& label = UiBuilder::label(parent, name, text, size, fontSize, colour);
    label.bold = bold;
    UiBuilder::rectOf(label).offset = at;
    return label;
}

engine::Label& ScreenWidgets::statBox(engine::SceneObject& parent, const std::string& name,
                                      const std::string& caption, engine::Vec2 size, engine::Vec2 at) {
    engine::Image& well = UiBuilder::image(parent, name + "Box", size, UiTheme::kPanelRaised, UiTheme::kButtonRadius);
    well.catchesPointer = false;
    UiBuilder::rectOf(well).offset = at;
    // The caption's centre sits 26 below the well's top edge, so its 30-high box starts 11 below
    // that edge. The value's box reaches from -37 to 13 around the centre, so the two stay apart
    // only in wells at least 108 high: at 120 the caption spans 19 to 49.
    label(well.object(), name + "Caption", caption, {size.x, 30}, {0, size.y * 0.5f - 26}, UiTheme::kSmallSize,
          UiTheme::kTextMuted, true);
    return label(well.object(), name, "", {size.x, 50}, {0, -12}, 40, UiTheme::kText, true);
}

engine::Button& ScreenWidgets::settingRow(engine::SceneObject& card, const std::string& name,
                                          const std::string& caption, float fromTop, std::function<void()> onClick) {
    engine::SceneObject& row = card.world().create(name + "Row", &card);
    row.add<engine::UiRect>().rowFromTop(fromTop, kRowHeight, UiTheme::kPadding + 16);
    engine::Image& well = row.add<engine::Image>();
    well.setColor(UiTheme::kPanelRaised);
    well.cornerRadius = UiTheme::kButtonRadius;
    well.catchesPointer = false;
    engine::Label& text = UiBuilder::label(row, name + "Caption", caption, {0, 0});
    text.alignment = engine::Label::Alignment::Left;
    // The right inset is 230 + 40 = 270, of which the value button and its margin take 239, so the
    // caption's box ends 31 short of the button.
    UiBuilder::rectOf(text).stretch({28, 0, kValueButton.x + 40, 0});
    // Even with an empty caption the button must carry a label, or captionOf below throws.
    engine::Button& value = UiBuilder::secondaryButton(row, name, "", kValueButton);
    UiBuilder::rectOf(value).pin({1, 0.5f}, kValueButton, {-9, 0});
    value.sibling<engine::Image>()->setColor(UiTheme::kSecondary);
    captionOf(value).setColor(UiTheme::kAccent);
    value.onClick.add(std::move(onClick));
    return value;
}

// Found by its kind, not its name: a button built here carries one label, its caption, and a
// renamed caption must not turn a scene build into a null dereference.
engine::Label& ScreenWidgets::captionOf(engine::Button& button) {
    engine::Label* caption = button.object().componentInChildren<engine::Label>(true);
    if (!caption) throw std::logic_error("the button " + button.object().name() + " has no caption");
    return *caption;
}

// The handler is looked up at each press, after onClick has run, so a button may be built before
// there is a GameHandler and is merely silent without one. The wrapper itself is never empty, so
// button() binds it whatever it holds: pass a callable onClick, or the press throws.
std::function<void()> ScreenWidgets::withClick(std::function<void()> onClick) {
    return [onClick = std::move(onClick)] {
        onClick();
        if (GameHandler* handler = GameHandler::instance.get()) handler->ButtonClickSound();
    };
}

}  // namespace game
