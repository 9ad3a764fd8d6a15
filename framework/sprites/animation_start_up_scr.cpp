#include "framework/sprites/animation_start_up_scr.h"

#include "framework/sprites/animation_frame_handler.h"

namespace framework {

// The flag goes up before the attempt, so a set-up that fails is reported once, not every frame.
void AnimationStartUpScr::update() {
    if (mbInitialized) return;
    mbInitialized = true;
    if (AnimationFrameHandler* handler = sibling<AnimationFrameHandler>()) handler->Init();
}

}  // namespace framework
