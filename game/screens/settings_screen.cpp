/*
 * Keeps the settings screen's labels and slider in step with the stored settings. Start either
 * shows what is stored or writes the first defaults, then loads the sensitivity in both cases. The
 * buttons read the current value from the store rather than from their labels, write the new one
 * and update the text. Leaving by either back method turns the scoring camera on again and has the
 * player's controls refresh.
 */
#include "game/screens/settings_screen.h"

#include <fmt/format.h>

#include "engine/core/inspector_reference.h"
#include "engine/platform/platform_services.h"
#include "engine/store/settings.h"
#include "game/controls/controls.h"
#include "game/effects/scene_load_card.h"
#include "game/managers/game_handler.h"
#include "game/managers/game_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stored_keys.h"
#include "game/scene_index.h"

namespace game {

namespace {
constexpr const char* kTouch = "Touch";
constexpr const char* kTilt = "Tilt";
}  // namespace

void SettingsScreen::start() {
    // Where the scene has no scoring camera, mgSecondryCamera stays empty; BackButton's scene
    // check returns before using it.
    if (engine::SceneObject* scoring = scoringCamera_.get()) {
        mgSecondryCamera = scoring;
        scoring->setActive(false);
    }
    engine::Settings& settings = *settings_;
    if (settings.getInt(StoredKeys::kFirstTimeSettingsLoad) != 0)
        showStoredLabels();
    else
        writeFirstRunDefaults();

    // Integer products, divided as floats.
    _Skin.horizontalSliderThumb.fixedWidth = static_cast<float>(engine().screen().width() * 10) / 480.0f;
    // Each axis scales by itself, 10 units per 480 pixels of width and per 320 of height: a 960 x
    // 640 screen gives a 20 x 20 thumb.
    _Skin.horizontalSliderThumb.fixedHeight = static_cast<float>(engine().screen().height() * 10) / 320.0f;

    // Read after the defaults are written, so a first run starts with the slider at 5.
    const float sensitivity = settings.getFloat(StoredKeys::kSensitivity);
    // Set without a notification, so that showing the stored value is not taken for a change by
    // the player.
    senSlider->setValueWithoutNotify(sensitivity);
    hSliderValue = sensitivity;
    engine().log().write(fmt::format("{}", hSliderValue));
}

// A stored value outside the expected ones leaves its label as it was, rather than showing a wrong
// state.
void SettingsScreen::showStoredLabels() {
    const engine::Settings& settings = *settings_;
    const std::string controls = settings.getString(StoredKeys::kControls);
    if (controls == kTouch || controls == kTilt) _ControlsText->setText(controls);
    const int sound = settings.getInt(StoredKeys::kSound);
    if (sound == 0 || sound == 1) _SoundText->setText(sound == 1 ? "On" : "Off");
    const int music = settings.getInt(StoredKeys::kMusic);
    if (music == 0 || music == 1) _MusicText->setText(music == 1 ? "On" : "Off");
}

void SettingsScreen::writeFirstRunDefaults() {
    engine::Settings& settings = *settings_;
    _ControlsText->setText(kTouch);
    settings.setString(StoredKeys::kControls, kTouch);
    settings.setInt(StoredKeys::kSound, 1);
    _SoundText->setText("On");
    settings.setInt(StoredKeys::kMusic, 1);
    _MusicText->setText("On");
    settings.setFloat(StoredKeys::kSensitivity, 5.0f);
    // Written last, so a first start broken off earlier writes all the defaults again next time.
    settings.setInt(StoredKeys::kFirstTimeSettingsLoad, 1);
}

void SettingsScreen::ControlButton() {
    engine::Settings& settings = *settings_;
    const std::string controls = settings.getString(StoredKeys::kControls);
    // Any stored text but the two modes gives no next mode, and the press then changes nothing.
    const char* next = controls == kTouch ? kTilt : controls == kTilt ? kTouch : nullptr;
    if (!next) return;
    _ControlsText->setText(next);
    settings.setString(StoredKeys::kControls, next);
}

void SettingsScreen::SoundButton() {
    engine::Settings& settings = *settings_;
    const int sound = settings.getInt(StoredKeys::kSound);
    if (sound != 0 && sound != 1) return;
    settings.setInt(StoredKeys::kSound, sound == 0 ? 1 : 0);
    // The local still holds the value from before the press, so 0 here means sound has just been
    // turned on.
    _SoundText->setText(sound == 0 ? "On" : "Off");
    if (!inPlayScene()) return;
    // The new setting is stored before this call, so the check can already read it.
    if (ObstacleCreationManager* obstacles = obstacles_.get()) obstacles->CheckSfxOnOrOff();
}

void SettingsScreen::MusicButton() {
    engine::Settings& settings = *settings_;
    const int music = settings.getInt(StoredKeys::kMusic);
    if (music == 0) {
        settings.setInt(StoredKeys::kMusic, 1);
        _MusicText->setText("On");
        // Unlike sound, music is switched through the game handler without a scene check, so an
        // instance must exist wherever this button is used.
        GameHandler::instance->MusicON();
    } else if (music == 1) {
        settings.setInt(StoredKeys::kMusic, 0);
        _MusicText->setText("Off");
        GameHandler::instance->MusicOff();
    }
}

// Dragging stores the value but does not notify the player's controls; that waits for BackButton
// or BBack.
void SettingsScreen::SliderChange(float value) {
    engine().log().write(fmt::format("valuue  {}", value));
    settings_->setFloat(StoredKeys::kSensitivity, value);
    hSliderValue = value;
}

void SettingsScreen::PrivacyPolicyButton() { platform_->openUrl(_PrivacyPolicyUrl); }

bool SettingsScreen::inPlayScene() const { return engine().activeSceneIndex() == SceneIndex::kPlay; }

// Needs the player object in the scene, so callers must be in the play scene.
void SettingsScreen::refreshPlayerControls() const {
    playerControls_->ChangeControls();
}

// Does not hide the screen itself, and in other scenes has nothing to restore.
void SettingsScreen::BackButton() {
    if (!inPlayScene()) return;
    mgSecondryCamera->setActive(true);
    refreshPlayerControls();
}

// Returns to the game over screen. It has no scene check of its own and needs the game manager,
// the scoring camera and the player to be present.
void SettingsScreen::BBack() {
    object().setActive(false);
    GameManager::instance->gameOverScreen->setActive(true);
    mgSecondryCamera->setActive(true);
    refreshPlayerControls();
}

void SettingsScreen::BHome() { SceneLoadCard::loadBehindCard(engine(), SceneIndex::kMenu); }

void SettingsScreen::describe(engine::Inspector& inspector) const {
    inspector.field("slider value", hSliderValue);
    inspector.field("privacy policy address", _PrivacyPolicyUrl);
    engine::describeReference(inspector, "controls text", _ControlsText);
    engine::describeReference(inspector, "sound text", _SoundText);
    engine::describeReference(inspector, "music text", _MusicText);
    engine::describeReference(inspector, "sensitivity slider", senSlider);
    engine::describeReference(inspector, "scoring camera", mgSecondryCamera);
}

}  // namespace game
