/*
 * Puts the settings screen together and ties it to its component in both directions.
 * SettingsScreen is added first, because the handlers built afterwards call it through a Ref; in
 * return it receives the caption labels and the slider. The setting rows are placed by index from
 * the card's top, the foot buttons from its centre. What leaving means is up to the caller, whose
 * exits are handed the SettingsScreen when pressed.
 */
#include "game/scenes/settings_builder.h"

#include "engine/core/engine.h"
#include "engine/ui/back_action.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "game/scenes/screen_widgets.h"
#include "game/screens/settings_screen.h"
#include "game/services/services_runtime.h"

namespace game {

using engine::UiBuilder;
using engine::UiTheme;
using Widgets = ScreenWidgets;

namespace {
constexpr engine::Vec2 kCard{800, 630};
constexpr float kFirstRow = 112;
// Rows are 84 high, so a step of 96 leaves 12 between them.
constexpr float kRowStep = 96;
}  // namespace

SettingsScreen& SettingsBuilder::build(engine::SceneObject& canvas, const std::vector<Exit>& exits) {
    engine::SceneObject& screen = Widgets::screen(canvas, "Settings", false);
    auto& settings = screen.add<SettingsScreen>();
    const engine::Ref<SettingsScreen> self = settings;
    // Without the service the URL keeps the component's own default.
    if (const auto* services = canvas.world().engine().findService<ServicesRuntime>())
        settings._PrivacyPolicyUrl = services->config().privacyPolicyUrl;

    engine::SceneObject& card = Widgets::card(screen, "SettingsCard", kCard);
    Widgets::title(card, "SettingsTitle", "SETTINGS");
    // The toggle is a member function pointer, so one lambda serves all three rows. It answers the
    // caption label, which the component keeps for rewriting the value.
    const auto row = [&](const char* name, const char* caption, int index, void (SettingsScreen::*toggle)()) {
        engine::Button& button = Widgets::settingRow(card, name, caption, kFirstRow + kRowStep * index,
                                                     Widgets::withClick([self, toggle] { (self.get()->*toggle)(); }));
        return engine::Ref<engine::Label>(Widgets::captionOf(button));
    };
    settings._ControlsText = row("ControlsButton", "Steering", 0, &SettingsScreen::ControlButton);
    settings._SoundText = row("SoundButton", "Sound effects", 1, &SettingsScreen::SoundButton);
    settings._MusicText = row("MusicButton", "Music", 2, &SettingsScreen::MusicButton);
    addSensitivity(card, settings);

    // The privacy page and the exits share one row along the card's foot.
    const float width = (kCard.x - 2 * UiTheme::kPadding - 20.0f * static_cast<float>(exits.size())) /
                        static_cast<float>(exits.size() + 1);
    // Centre of a foot button, counted from the left. With one exit and padding p, width is 390 -
    // p, so the centres fall at -(205 - p / 2) and +(205 - p / 2), even about the middle. With no
    // exits, the privacy button takes the whole width.
    const auto x = [&](std::size_t slot) { return -kCard.x * 0.5f + UiTheme::kPadding + width * 0.5f + (width + 20) * slot; };
    const float footY = -kCard.y * 0.5f + 64;
    Widgets::button(card, "PrivacyButton", "PRIVACY", {width, 72}, {x(0), footY},
                    Widgets::withClick([self] { self->PrivacyPolicyButton(); }), Widgets::Style::Secondary);
    // The last exit is the way back; the screen's back action takes it too.
    for (std::size_t i = 0; i < exits.size(); ++i) {
        const Exit& exit = exits[i];
        const bool last = i + 1 == exits.size();
        // Copies the exit's function, since the handler can outlive the caller's list. The same
        // wrapped handler serves the button and the back action, so both play the click.
        const auto leave = Widgets::withClick([self, onClick = exit.onClick] { onClick(*self); });
        Widgets::button(card, exit.name, exit.caption, {width, 72}, {x(i + 1), footY}, leave,
                        last ? Widgets::Style::Primary : Widgets::Style::Secondary);
        if (last) screen.add<engine::BackAction>().onBack.add(leave);
    }
    return settings;
}

void SettingsBuilder::addSensitivity(engine::SceneObject& card, SettingsScreen& settings) {
    engine::Slider& slider =
        UiBuilder::sliderRow(card, "SensitivitySlider", "Sensitivity", kFirstRow + kRowStep * 3, 0, 10, 5);
    // Relies on sliderRow putting the slider directly under its row object; the row is then laid
    // out again with settingRow's height and margins to line up as the fourth row.
    engine::SceneObject& row = *slider.object().parent();
    UiBuilder::rectOf(row).rowFromTop(kFirstRow + kRowStep * 3, 84, UiTheme::kPadding + 16);
    engine::Image& well = row.add<engine::Image>();
    well.setColor(UiTheme::kPanelRaised);
    well.cornerRadius = UiTheme::kButtonRadius;
    well.catchesPointer = false;
    // The row's one label is its caption.
    UiBuilder::rectOf(*row.componentInChildren<engine::Label>(true)).stretch({28, 0, 0, 0});
    UiBuilder::rectOf(slider).anchorMax = {0.94f, 0.5f};
    settings.senSlider = slider;
    // Added once the slider is built and stored, so SliderChange can count on senSlider being set.
    slider.onValueChanged.add([self = engine::Ref<SettingsScreen>(settings)](float value) { self->SliderChange(value); });
}

}  // namespace game
