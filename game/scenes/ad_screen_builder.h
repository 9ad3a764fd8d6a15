#pragma once
#include "engine/core/core.h"

namespace game {

class LocalAdsSdk;

// The full-screen advertisement's screen, on a canvas of its own above every scene's screens.
class AdScreenBuilder {
public:
    static void build(engine::World& world, LocalAdsSdk& ads);
};

}  // namespace game
