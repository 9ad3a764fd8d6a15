#pragma once
#include "engine/core/core.h"

namespace game {

// Scene 1: the splash, then the main menu, over the leapfrogging track and a camera flying through.
class MenuScene {
public:
    static void build(engine::World& world);

private:
    static void buildSplash(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& mainMenu);
    static void buildMenuCamera(engine::World& world, engine::SceneObject& levelObject);
};

}  // namespace game
