#pragma once
#include "engine/core/core.h"

namespace game {

// Scene 2: a run.
class PlayScene {
public:
    static void build(engine::World& world, bool withAutopilot);
};

}  // namespace game
