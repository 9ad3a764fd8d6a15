#pragma once
#include "engine/core/component.h"
#include "engine/core/multicast.h"

namespace engine {

// The back action of a screen: Escape, the phone's back key or a controller's B run the handlers
// of the topmost visible back action (the last one in draw order).
class BackAction : public Component {
public:
    Multicast<> onBack;
};

}  // namespace engine
