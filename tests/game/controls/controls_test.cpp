#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "game/controls/controls.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/scene_index.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

// The play scene's player on a used install, steered through the engine's input state. Frames of
// 0.02 s at sensitivity 5: a touch rolls 5 x 30 x 0.02 = 3 degrees a frame.
class PlayerControls : public ::testing::Test {
protected:
    void start(const char* steering) {
        game.settings().setInt("FirstTimeSettingsLoad", 1);
        game.settings().setFloat("AcceSliderValue", 5);
        game.settings().setString("ZQ_Controls", steering);
        game.loadPlaySceneRunning();
        game.frames(1);
    }
    engine::SceneObject& player() { return *game.world().find("Player"); }
    game::Controls& controls() { return *player().component<game::Controls>(); }
    // Degrees around the track, growing towards the screen's left.
    float roll() {
        const engine::Vec3 up = player().transform().up();
        return std::atan2(-up.x, up.y) * engine::Math::kRadToDeg;
    }
    float rollOverOneFrame() {
        const float before = roll();
        game.frames(1);
        return roll() - before;
    }

    GameFixture game;
};

// An odd width truncates: on 1281 pixels the middle column 640 belongs to the left half.
TEST_F(PlayerControls, TouchRollsLeftOnTheLeftHalfAndTheMiddleColumnRightBeyondIt) {
    game.engine().screen().resize(1281, 720);
    start("Touch");
    const struct {
        float x;
        float degrees;
    } cases[] = {{10, 3}, {640, 3}, {641, -3}, {1270, -3}};
    for (const auto& c : cases) {
        game.input().pressPointer(0, {c.x, 360});
        EXPECT_NEAR(rollOverOneFrame(), c.degrees, 1e-3) << "x " << c.x;
    }
    game.input().releasePointer(0, {641, 360});
    EXPECT_NEAR(rollOverOneFrame(), 0, 1e-5);
    // A positive roll carries the ship (above the track's top) towards the screen's left, -x.
    game.input().pressPointer(0, {10, 360});
    game.frames(10);
    EXPECT_LT(game.world().find("Player/Ship")->transform().position().x, -1);
    EXPECT_EQ(player().component<engine::RigidBody>()->velocity(), engine::Vec3(0, 0, controls()._speed));
}

// The dead zone is inclusive; tilting towards +x rolls right, at the scene's rate.
TEST_F(PlayerControls, TiltSteersFromTheDeadZoneOnAndTouchFixesTheRateAtThirty) {
    start("Tilt");
    controls()._rotationSpeed = 12;
    controls()._TilteCondition = 0.1f;
    game.input().setAcceleration({0.0999f, 0, 0});
    EXPECT_NEAR(rollOverOneFrame(), 0, 1e-5);
    game.input().setAcceleration({0.5f, 0, 0});
    EXPECT_NEAR(rollOverOneFrame(), -0.5f * 5 * 12 * 0.02f, 1e-3);
    game.input().setAcceleration({-0.1f, 0, 0});
    EXPECT_NEAR(rollOverOneFrame(), 0.1f * 5 * 12 * 0.02f, 1e-3);

    // A touch in touch mode sets the rate to 30, and it stays after switching back to tilt.
    controls()._GamePlayControl = game::Controls::eGamePlayControl::ScreenTouch;
    game.input().pressPointer(0, {100, 100});
    rollOverOneFrame();
    game.input().releasePointer(0, {100, 100});
    controls()._GamePlayControl = game::Controls::eGamePlayControl::AccelerometerControls;
    game.input().setAcceleration({0.5f, 0, 0});
    EXPECT_NEAR(rollOverOneFrame(), -0.5f * 5 * 30 * 0.02f, 1e-3);
    EXPECT_EQ(controls()._rotationSpeed, 30);
}

TEST_F(PlayerControls, NothingSteersOutsideARunAndTheStoredModeFallsBackToTheScenes) {
    start("Joystick");  // neither text: the scene's touch mode holds
    EXPECT_EQ(controls()._GamePlayControl, game::Controls::eGamePlayControl::ScreenTouch);
    game.input().pressPointer(0, {10, 10});
    for (const State state : {State::PAUSED, State::NOT_STARTED, State::GAMEOVER}) {
        game::GameManager::instance->_gameState = state;
        EXPECT_NEAR(rollOverOneFrame(), 0, 1e-5) << static_cast<int>(state);
    }
}

// After a crash the player eases back along -z by `_backDistance`, a fixed fraction of the
// remaining way each frame, for as long as the state stays GAMEOVER.
TEST_F(PlayerControls, ACrashStopsThePlayerAndPullsItBackAsymptotically) {
    start("Touch");
    game::Controls& steering = controls();
    const engine::Vec3 crashedAt = player().transform().position();
    game::GameManager::instance->_gameState = State::GAMEOVER;
    steering.OnGameOver();
    EXPECT_EQ(player().component<engine::RigidBody>()->velocity(), engine::Vec3(0));
    EXPECT_EQ(steering.pullBackTarget(), crashedAt - engine::Vec3(0, 0, steering._backDistance));

    const float kept = 1 - steering._backSpeed * 0.02f;
    float remaining = steering._backDistance;
    for (int frame = 0; frame < 50; ++frame) {
        game.frames(1);
        remaining *= kept;
        ASSERT_NEAR(player().transform().position().z, steering.pullBackTarget().z + remaining, 1e-3) << frame;
    }
    EXPECT_GT(player().transform().position().z, steering.pullBackTarget().z);
}

}  // namespace
}  // namespace game_tests
