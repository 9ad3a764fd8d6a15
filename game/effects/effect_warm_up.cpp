/*
 * Spawns a copy of each effect from a routine started with the object, waits the set number of
 * frames and destroys the copies.
 */
#include "game/effects/effect_warm_up.h"

#include "engine/core/inspector_reference.h"

namespace game {

void EffectWarmUp::start() { startRoutine(warmUp()); }

engine::Routine EffectWarmUp::warmUp() {
    std::vector<engine::Ref<engine::SceneObject>> copies;
    for (const engine::Template& effect : _effects)
        copies.emplace_back(effect.instantiate(world(), _hiddenPosition, engine::Math::identity()));
    for (int frame = 0; frame < _frames; ++frame) co_await engine::nextFrame();
    // A copy may have removed itself during the wait, so each reference is tested first.
    for (const engine::Ref<engine::SceneObject>& copy : copies)
        if (copy) copy->destroy();
}

void EffectWarmUp::describe(engine::Inspector& inspector) const {
    inspector.field("effects", static_cast<int>(_effects.size()));
    inspector.field("frames", _frames);
}

}  // namespace game
