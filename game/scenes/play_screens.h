#pragma once
#include "engine/core/core.h"

namespace game {

class CameraShake;
class CrashReveal;
class GameManager;
class ScreenManager;

// The play scene's overlay screens, over the run on one canvas: the countdown, the pause button,
// the pause screen, the continue offer, the game-over screen and the settings opened from it.
class PlayScreens {
public:
    // `shake` is the run camera's, for the crash moment before the continue offer or game over.
    // Answers the canvas they are on.
    static engine::SceneObject& build(engine::World& world, GameManager& manager, ScreenManager& screens,
                                      CameraShake& shake);

private:
    static void buildCountDown(engine::SceneObject& canvas);
    static void buildPauseButton(engine::SceneObject& canvas, GameManager& manager);
    static engine::SceneObject& buildPause(engine::SceneObject& canvas);
    static engine::SceneObject& buildContinue(engine::SceneObject& canvas, CameraShake& shake);
    static engine::SceneObject& buildNoAdPopUp(engine::SceneObject& screen);
    static engine::SceneObject& buildGameOver(engine::SceneObject& canvas, CameraShake& shake,
                                              engine::SceneObject& offer);
    static CrashReveal& addCrashReveal(engine::SceneObject& screen, CameraShake& shake);
};

}  // namespace game
