#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_builder.h"

namespace engine {

// A hint line drawn with the immediate-mode GUI along the bottom of the screen.
class HintLine : public Component {
public:
    std::string text;

    // The hint's row in the immediate-mode GUI's terms (origin top-left): one line of text a
    // little above the bottom edge, below the centred card on every aspect.
    static Rect rowOn(float screenWidth, float screenHeight) {
        const float size = screenHeight / 30;
        return {0, screenHeight - size * 1.75f, screenWidth, size * 1.3f};
    }

protected:
    void drawGui() override {
        const float width = static_cast<float>(engine().screen().width());
        const float height = static_cast<float>(engine().screen().height());
        ImmediateSkin skin;
        skin.label.alignment = Label::Alignment::Center;
        skin.label.color = UiTheme::kTextMuted;
        skin.label.fontSize = height / 30;
        ImmediateGui::setSkin(skin);
        ImmediateGui::label(rowOn(width, height), text);
    }
};

// A settings screen as a game builds one: a card with a title and an accent bar, a sound row
// with a toggle button, a sensitivity slider row and a back button, over a dimmed backdrop.
struct SettingsScreenFixture {
    SceneObject* canvas;
    SceneObject* screen;
    Button* sound;
    Button* back;
    Slider* sensitivity;

    static SettingsScreenFixture build(World& world) {
        SettingsScreenFixture built{};
        built.canvas = &UiBuilder::canvas(world, "Canvas");
        built.screen = &UiBuilder::screen(*built.canvas, "Settings");
        SceneObject& card = UiBuilder::panel(*built.screen, "Card", {760, 540});
        UiBuilder::title(card, "Title", "Settings", 36);
        UiBuilder::rectOf(UiBuilder::image(card, "Accent", {96, 6}, UiTheme::kAccent, 3)).pin({0.5f, 1}, {96, 6}, {0, -124});

        SceneObject& soundRow = world.create("SoundRow", &card);
        UiBuilder::rectOf(soundRow).rowFromTop(170, UiTheme::kButtonHeight, UiTheme::kPadding);
        Label& caption = UiBuilder::label(soundRow, "SoundCaption", "Sound", {0, 0});
        caption.alignment = Label::Alignment::Left;
        UiBuilder::rectOf(caption).stretch();
        built.sound = &UiBuilder::secondaryButton(soundRow, "SoundButton", "On", {180, 68});
        UiBuilder::rectOf(*built.sound).pin({1, 0.5f}, {180, 68});

        built.sensitivity = &UiBuilder::sliderRow(card, "Sensitivity", "Sensitivity", 280, 0, 10, 5);

        built.back = &UiBuilder::primaryButton(card, "BackButton", "Back", {300, UiTheme::kButtonHeight});
        UiBuilder::rectOf(*built.back).pin({0.5f, 0}, {300, UiTheme::kButtonHeight}, {0, 40 + UiTheme::kButtonHeight / 2});
        UiBuilder::rectOf(*built.back).pivot = {0.5f, 0.5f};

        built.canvas->add<HintLine>().text = "Tilt the phone or hold one side of the screen to steer";
        return built;
    }
};

}  // namespace engine
