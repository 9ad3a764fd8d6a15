#pragma once
#include "engine/core/core.h"

namespace game {

// The boot scene's one component: it hands over to the menu scene and fixes the frame rate.
class LoadingScreen : public engine::Component {
protected:
    void start() override;
};

}  // namespace game
