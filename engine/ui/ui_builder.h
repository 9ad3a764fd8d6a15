#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_theme.h"

namespace engine {

class SceneObject;
class World;

// Builds the common pieces of a screen in code, in the theme's look. Every piece gets a UI
// rectangle (centred in its parent unless said otherwise; adjust it through rectOf) and the name
// given, so that scripts and tests can reach it. Buttons carry their caption on a child "Label".
class UiBuilder {
public:
    // A canvas over the whole screen, scaled from a reference resolution.
    static SceneObject& canvas(World& world, std::string name, int sortOrder = 0, Vec2 reference = {1280, 720},
                               float matchWidthOrHeight = 0.5f);
    // A full-screen object holding one screen (shown and hidden by activating it), over a dimmed
    // backdrop that also keeps presses from reaching what lies under the screen.
    static SceneObject& screen(SceneObject& canvas, std::string name, bool dimmed = true);
    // A rounded card of a fixed size.
    static SceneObject& panel(SceneObject& parent, std::string name, Vec2 size, Color color = UiTheme::kPanel);
    static Image& image(SceneObject& parent, std::string name, Vec2 size, Color color, float cornerRadius = 0);
    static Label& label(SceneObject& parent, std::string name, std::string text, Vec2 size,
                        float fontSize = UiTheme::kBodySize, Color color = UiTheme::kText);
    // A bold heading across the top of its parent.
    static Label& title(SceneObject& parent, std::string name, std::string text, float fromTop = UiTheme::kPadding);
    static Button& primaryButton(SceneObject& parent, std::string name, std::string caption, Vec2 size);
    static Button& secondaryButton(SceneObject& parent, std::string name, std::string caption, Vec2 size);
    // A track with a fill and a round handle.
    static Slider& slider(SceneObject& parent, std::string name, Vec2 size, float minValue, float maxValue,
                          float value);
    // A row across the parent, `fromTop` below its top: a caption on the left, a slider on the right.
    static Slider& sliderRow(SceneObject& parent, std::string name, std::string caption, float fromTop,
                             float minValue, float maxValue, float value);

    static UiRect& rectOf(const Component& component);
    static UiRect& rectOf(SceneObject& object);

private:
    static SceneObject& element(SceneObject& parent, std::string name, Vec2 size);
    static Button& button(SceneObject& parent, std::string name, std::string caption, Vec2 size, Color fill,
                          Color text);
};

}  // namespace engine
