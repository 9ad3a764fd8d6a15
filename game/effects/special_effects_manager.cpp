#include "game/effects/special_effects_manager.h"

namespace game {

engine::Instance<SpecialEffectsManager> SpecialEffectsManager::instance;

void SpecialEffectsManager::PlayerDeadEffects(engine::Vec3 position, engine::SceneObject& /*hitObject*/) {
    _explosionEffect.instantiate(world(), position, engine::Math::identity());
    _fireEffect.instantiate(world(), position, engine::Math::identity());
}

}  // namespace game
