/*
 * Drives the ship from the shared game state: RUNNING flies and steers it, GAMEOVER eases it back,
 * and in other states update() leaves it alone. start() caches the transform and loads the stored
 * settings, which both steering modes turn into a roll in degrees per frame. OnGameOver() has to
 * run before the pull-back, because it sets the point that pullBack() moves towards.
 */
#include "game/controls/controls.h"

#include <cmath>

#include "engine/core/inspector_reference.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/settings.h"
#include "game/managers/game_manager.h"
#include "game/managers/stored_keys.h"

namespace game {

void Controls::start() {
    mMyTransform = &transform();
    ChangeControls();
    // In a run the arrow keys roll the ship; they must not walk the focus over the HUD too. Once
    // this component is gone (another scene), the keys are the UI's again.
    input_->setSteeringKeysQuery([self = engine::Ref<Controls>(this)] {
        // Looked up at each call instead of captured, so the query still answers when no manager
        // exists; the keys then stay with the UI.
        const GameManager* manager = GameManager::instance.get();
        return self && manager && manager->_gameState == GameManager::eGameState::RUNNING;
    });
}

// Can be called again to pick up changed settings. A stored mode other than the two names keeps
// the current steering.
void Controls::ChangeControls() {
    engine::Settings& settings = *settings_;
    const std::string mode = settings.getString(StoredKeys::kControls);
    if (mode == "Touch") _GamePlayControl = eGamePlayControl::ScreenTouch;
    if (mode == "Tilt") _GamePlayControl = eGamePlayControl::AccelerometerControls;
    // Seeds the default sensitivity once. The flag then keeps later calls from overwriting the
    // player's own choice.
    if (settings.getInt(StoredKeys::kFirstTimeSettingsLoad) == 0) {
        settings.setFloat(StoredKeys::kSensitivity, 5.0f);
        settings.setInt(StoredKeys::kFirstTimeSettingsLoad, 1);
    }
    mfAcceSensivity = settings.getFloat(StoredKeys::kSensitivity);
}

void Controls::update() {
    const GameManager::eGameState state = GameManager::instance->_gameState;
    if (state == GameManager::eGameState::RUNNING) flyAndSteer();
    if (state == GameManager::eGameState::GAMEOVER) pullBack(engine().time().deltaTime());
}

void Controls::flyAndSteer() {
    // Set every frame, so motion comes back the frame after a pause ends.
    requireSibling<engine::RigidBody>().setVelocity(engine::Vec3(0, 0, _speed));
    const float deltaTime = engine().time().deltaTime();
    if (_GamePlayControl == eGamePlayControl::AccelerometerControls) steerByTilt(deltaTime);
    if (_GamePlayControl == eGamePlayControl::ScreenTouch) steerByTouch(deltaTime);
}

// The threshold is a dead zone and is not subtracted, so the roll sets in at full strength. With a
// tilt of 0.2, sensitivity 5, rotation speed 30 and a 0.02 s frame, the roll is -0.6 degrees,
// towards the screen's right.
void Controls::steerByTilt(float deltaTime) {
    const float sideways = input_->acceleration().x;
    if (std::abs(sideways) >= _TilteCondition) roll(-(sideways * mfAcceSensivity * _rotationSpeed * deltaTime));
}

void Controls::steerByTouch(float deltaTime) {
    const engine::Input& input = *input_;
    if (!input.pointerHeld(0)) return;
    _rotationSpeed = kTouchRotationSpeed;
    const int half = engine().screen().width() / 2;
    // Sensitivity 5 gives 150 degrees per second, or 3 degrees in a 0.02 s frame.
    const float degrees = mfAcceSensivity * kTouchRotationSpeed * deltaTime;
    // The middle pixel column belongs to the left half.
    roll(input.pointerPosition().x > static_cast<float>(half) ? -degrees : degrees);
}

// A positive roll swings the ship counterclockwise as seen from behind: towards the screen's left.
void Controls::roll(float degrees) { mMyTransform->rotate(mMyTransform->forward() * degrees); }

void Controls::pullBack(float deltaTime) {
    // Each frame covers a share of the remaining way, so the motion slows as it nears the target.
    // A back speed of 2 and a 0.02 s frame cover 4 percent; the clamp keeps a very long frame from
    // overshooting.
    const float t = engine::Math::clamp01(_backSpeed * deltaTime);
    const engine::Vec3 position = mMyTransform->position();
    mMyTransform->setPosition(position + (mCameraBackPosition - position) * t);
}

void Controls::OnGameOver() {
    requireSibling<engine::RigidBody>().setVelocity(engine::Vec3(0));
    // Measured along the world's z from where the ship is now: at z 100 with a distance of 10, the
    // target is z 90. A second call during the pull-back would move the target further back.
    mCameraBackPosition = transform().position() - engine::Vec3(0, 0, 1) * _backDistance;
}

void Controls::OnGamaPause() { requireSibling<engine::RigidBody>().setKinematic(true); }

void Controls::OnGameResume() { requireSibling<engine::RigidBody>().setKinematic(false); }

void Controls::describe(engine::Inspector& inspector) const {
    inspector.field("steering", _GamePlayControl == eGamePlayControl::ScreenTouch ? "touch" : "tilt");
    inspector.field("speed", _speed);
    inspector.field("rotation speed", _rotationSpeed);
    inspector.field("sensitivity", mfAcceSensivity);
    inspector.field("tilt threshold", _TilteCondition);
    inspector.field("back distance", _backDistance);
    inspector.field("back speed", _backSpeed);
    inspector.field("pull-back target", mCameraBackPosition);
}

}  // namespace game
