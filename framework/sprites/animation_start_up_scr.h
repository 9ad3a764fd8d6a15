#pragma once
#include "engine/core/core.h"

namespace framework {

// Defers its object's frame-handler set-up to the object's first frame, when the scene's
// references are all in place: one attempt, then nothing.
class AnimationStartUpScr : public engine::Component {
protected:
    void update() override;

private:
    bool mbInitialized = false;
};

}  // namespace framework
