#pragma once
#include "engine/core/core.h"

namespace engine {
class Input;
class Settings;
}

namespace game {

// The player's flight: straight ahead along +z at a constant speed while a run is going, rolled
// about its forward axis by touch halves or by tilt, so that it swings around the track. After a
// crash it eases back along the track, pulling the camera away from the wreck.
class Controls : public engine::Component {
public:
    enum class eGamePlayControl { ScreenTouch = 0, AccelerometerControls = 1 };

    // Touch steering always rolls at this rate per unit of sensitivity (degrees per second).
    static constexpr float kTouchRotationSpeed = 30;

    float _speed = 0;
    float _rotationSpeed = 0;
    float _backDistance = 0;
    float _backSpeed = 0;
    float _TilteCondition = 0;
    eGamePlayControl _GamePlayControl = eGamePlayControl::ScreenTouch;

    void ChangeControls();
    void OnGameOver();
    void OnGamaPause();
    void OnGameResume();

    float sensitivity() const { return mfAcceSensivity; }
    engine::Vec3 pullBackTarget() const { return mCameraBackPosition; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void update() override;

private:
    void flyAndSteer();
    void steerByTilt(float deltaTime);
    void steerByTouch(float deltaTime);
    void roll(float degrees);
    void pullBack(float deltaTime);

    engine::ServiceRef<engine::Settings> settings_{*this};
    engine::ServiceRef<engine::Input> input_{*this};
    engine::Transform* mMyTransform = nullptr;  // the own transform; lives as long as this component
    engine::Vec3 mCameraBackPosition{0, 0, 0};
    float mfAcceSensivity = 0;
};

}  // namespace game
