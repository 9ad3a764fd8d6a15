#pragma once
#include "engine/core/core.h"

namespace game {

class GameManager;
class ScreenManager;

// The play scene's overlay screens, over the run on one canvas: the countdown, the pause button,
// the pause screen, the continue offer, the game-over screen and the settings opened from it.
class PlayScreens {
public:
    static void build(engine::World& world, GameManager& manager, ScreenManager& screens);

private:
    static void buildCountDown(engine::SceneObject& canvas);
    static void buildPauseButton(engine::SceneObject& canvas, GameManager& manager);
    static engine::SceneObject& buildPause(engine::SceneObject& canvas);
    static engine::SceneObject& buildContinue(engine::SceneObject& canvas);
    static engine::SceneObject& buildNoAdPopUp(engine::SceneObject& screen);
    static engine::SceneObject& buildGameOver(engine::SceneObject& canvas);
};

}  // namespace game
