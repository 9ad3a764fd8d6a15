#pragma once
#include "engine/core/core.h"

namespace game {

// Scene 0: starts the services of the run and hands over to the menu at once.
class BootScene {
public:
    static void build(engine::World& world);
};

}  // namespace game
