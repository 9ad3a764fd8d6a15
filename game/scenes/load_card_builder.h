#pragma once
#include "engine/core/core.h"

namespace game {

// The loading card's canvas: one per process run, kept across loads. Each scene that can be left
// behind the card asks for it; the first to be built makes it.
class LoadCardBuilder {
public:
    static void ensure(engine::World& world);
};

}  // namespace game
