/*
 * Spawns one explosion and one fire at the crash position, both unrotated and in this component's
 * world. No reference to either copy is kept, so nothing here can move or remove them afterwards.
 */
#include "game/effects/special_effects_manager.h"

#include "engine/core/inspector_reference.h"

namespace game {

engine::Instance<SpecialEffectsManager> SpecialEffectsManager::instance;

void SpecialEffectsManager::PlayerDeadEffects(engine::Vec3 position, engine::SceneObject& /*hitObject*/) {
    _explosionEffect.instantiate(world(), position, engine::Math::identity());
    _fireEffect.instantiate(world(), position, engine::Math::identity());
}

void SpecialEffectsManager::describe(engine::Inspector& inspector) const {
    inspector.field("explosion effect", _explosionEffect.name());
    inspector.field("fire effect", _fireEffect.name());
}

}  // namespace game
