#pragma once
#include "engine/core/core.h"

namespace framework {

// Defers its object's sprite set-up to the object's first frame.
class SpriteStartUpScript : public engine::Component {
protected:
    void update() override;

private:
    bool mbInitialized = false;
};

}  // namespace framework
