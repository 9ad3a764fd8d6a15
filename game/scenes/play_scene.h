#pragma once
#include "engine/core/core.h"

namespace game {

// Scene 2: a run.
class PlayScene {
public:
    static engine::Engine::SceneSteps steps(bool withAutopilot);
};

}  // namespace game
