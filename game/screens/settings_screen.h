#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/ui/immediate_skin.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace engine {
class PlatformServices;
class Settings;
}  // namespace engine

namespace game {

class Controls;
class ObstacleCreationManager;

// Steering mode, sound, music, steering sensitivity and the privacy page. Every change is stored
// at once; in the play scene, leaving the screen makes the player's controls re-read their
// settings. While it is open the scoring camera is off.
class SettingsScreen : public engine::Component {
public:
    engine::Ref<engine::Label> _ControlsText;
    engine::Ref<engine::Label> _SoundText;
    engine::Ref<engine::Label> _MusicText;
    engine::Ref<engine::Slider> senSlider;
    // Its horizontal-slider thumb is sized to the screen at start.
    engine::ImmediateSkin _Skin;
    // The privacy-policy page (a setting of the game's services).
    std::string _PrivacyPolicyUrl;

    void ControlButton();
    void SoundButton();
    void MusicButton();
    void SliderChange(float value);
    void PrivacyPolicyButton();
    void BackButton();
    void BBack();
    void BHome();

    float sliderValue() const { return hSliderValue; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    void showStoredLabels();
    void writeFirstRunDefaults();
    void refreshPlayerControls() const;
    bool inPlayScene() const;

    engine::ServiceRef<engine::Settings> settings_{*this};
    engine::ServiceRef<engine::PlatformServices> platform_{*this};
    // The play scene's parts that the screen reaches; the menu scene has none of them.
    engine::PathRef<engine::SceneObject> scoringCamera_{*this, "Camera Scoring"};
    engine::PathRef<ObstacleCreationManager> obstacles_{*this, "GameManager/LevelManager"};
    engine::PathRef<Controls> playerControls_{*this, "Player"};
    engine::Ref<engine::SceneObject> mgSecondryCamera;
    float hSliderValue = 0;
};

}  // namespace game
