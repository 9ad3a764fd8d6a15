#include "game/effects/look_warm_up.h"

namespace game {

// Each sample is drawn in exactly one frame: shown in one frame's waiting routines, before its
// drawing, and hidden in the next one's.
engine::Routine LookWarmUp::warmUp() {
    for (const engine::Ref<engine::SceneObject>& sample : _samples) {
        if (!_cover || !_cover->activeInHierarchy()) break;
        sample->setActive(true);
        co_await engine::nextFrame();
        sample->setActive(false);
    }
    for (const engine::Ref<engine::SceneObject>& sample : _samples)
        if (sample) sample->destroy();
}

}  // namespace game
