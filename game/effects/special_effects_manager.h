#pragma once
#include "engine/core/core.h"

namespace game {

// Creates the explosion and fire of a crash.
class SpecialEffectsManager : public engine::Component {
public:
    static engine::Instance<SpecialEffectsManager> instance;

    engine::Template _explosionEffect;
    engine::Template _fireEffect;

    // The hit object is passed for effects that would depend on it; these do not.
    void PlayerDeadEffects(engine::Vec3 position, engine::SceneObject& hitObject);

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override { instance = this; }
};

}  // namespace game
