#pragma once

namespace engine {
class Engine;
}

namespace game {

// The game's scene registry: the boot, menu and play scenes by build index.
class GameScenes {
public:
    // With autopilot set, every play scene's player flies itself (demos and soak runs).
    static void registerAll(engine::Engine& engine, bool autopilot = false);
};

}  // namespace game
