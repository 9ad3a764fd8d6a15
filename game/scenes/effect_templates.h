#pragma once
#include "engine/core/scene_template.h"

namespace game {

// The crash's particle effects; each copy removes itself after two seconds.
class EffectTemplates {
public:
    static engine::Template explosion();
    static engine::Template fire();
};

}  // namespace game
