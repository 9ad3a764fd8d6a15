#pragma once

namespace engine {
class Engine;
}

namespace game {

// The game's scene registry: the boot, menu and play scenes by build index.
class GameScenes {
public:
    // Adds the autopilot to the player of every play scene (demos and soak runs).
    static inline bool autopilot = false;

    static void registerAll(engine::Engine& engine);
};

}  // namespace game
