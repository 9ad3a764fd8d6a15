#include "game/effects/look_warm_up.h"

namespace game {

// Shown at the start, before the first frame draws, and removed in the next frame's waiting routines.
engine::Routine LookWarmUp::warmUp() {
    if (_cover && _cover->activeInHierarchy())
        for (const engine::Ref<engine::SceneObject>& sample : _samples) sample->setActive(true);
    co_await engine::nextFrame();
    for (const engine::Ref<engine::SceneObject>& sample : _samples)
        if (sample) sample->destroy();
}

}  // namespace game
