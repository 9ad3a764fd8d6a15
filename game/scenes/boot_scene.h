#pragma once
#include "engine/core/core.h"

namespace game {

// Scene 0: hands over to the menu at once.
class BootScene {
public:
    static void build(engine::World& world);
};

}  // namespace game
