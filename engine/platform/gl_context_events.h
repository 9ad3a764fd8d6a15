#pragma once
#include <functional>

#include "engine/core/multicast.h"

namespace engine {

// The GL context's life, for everything that keeps objects in it. A phone may take the context
// away while the game is in the background. The window raises `lost` while the dying context is
// still current, so the owners of GL objects can let them go inside it (their names mean nothing
// in the next context), and `restored` once a new context is current: owners make their objects
// again then, or when they next draw. Scripted input asks the window for both through this.
class GlContextEvents {
public:
    Multicast<> lost;
    Multicast<> restored;

    // Set by the window: destroy the context, make a new one. Each does nothing when the context
    // already is in the state asked for.
    std::function<void()> lose;
    std::function<void()> restore;
};

}  // namespace engine
