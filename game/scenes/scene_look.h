#pragma once
#include "engine/core/core.h"

namespace engine {
class Camera;
}

namespace game {

// The light, fog and sky the menu and the play scene share: a night-blue sky that the far track
// fades into, so the segments' ends never show, and a light from above and behind the ship.
class SceneLook {
public:
    static constexpr engine::Color kNight{0.05f, 0.07f, 0.15f, 1};
    // The way the light travels: down, and a little forward and to the right.
    static constexpr engine::Vec3 kLightDirection{-0.35f, -1.0f, 0.45f};

    // Sets the scene's lighting when a renderer draws it (there is none in a run without drawing).
    static void apply(engine::World& world);
    // A camera that draws the world: cleared to the sky.
    static void prepare(engine::Camera& camera);
};

}  // namespace game
