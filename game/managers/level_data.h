#pragma once
#include <string>

#include "engine/core/scene_template.h"

namespace game {

// One obstacle set of a mode: a template whose colliders all hang below one root object.
struct LevelData {
    std::string _Name;
    engine::Template _ObstacleToLoad;
};

}  // namespace game
