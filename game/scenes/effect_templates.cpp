#include "game/scenes/effect_templates.h"

#include "engine/core/core.h"
#include "engine/render/particle_emitter.h"
#include "game/effects/destroy_effect_object.h"

namespace game {

engine::Template EffectTemplates::explosion() {
    return engine::Template("Explosion", [](engine::World& world) -> engine::SceneObject& {
        engine::SceneObject& effect = world.create("Explosion");
        auto& burst = effect.add<engine::ParticleEmitter>();
        burst.burst = 80;
        burst.duration = 0.1f;
        burst.lifetime = {0.4f, 0.9f};
        // It is played where the camera stands: it bursts ahead, into the picture, towards the ship.
        // So near the lens its sprites look large: these sizes keep the whole burst at its largest
        // (overlaps counted) under half the picture's area, which a software rasteriser fills in
        // less than a run frame's time.
        burst.startSpeed = {12, 26};
        burst.startSize = {0.35f, 0.7f};
        burst.endSizeFactor = 1.3f;
        burst.direction = {0, 0.15f, 1};
        burst.spread = 40;
        burst.startColor = {1.0f, 0.85f, 0.4f, 1};
        burst.endColor = {0.9f, 0.2f, 0.05f, 0};
        burst.drag = 2.5f;
        effect.add<DestroyEffectObject>();
        return effect;
    });
}

engine::Template EffectTemplates::fire() {
    return engine::Template("Fire", [](engine::World& world) -> engine::SceneObject& {
        engine::SceneObject& effect = world.create("Fire");
        auto& flames = effect.add<engine::ParticleEmitter>();
        flames.burst = 10;
        flames.looping = true;
        flames.rate = 60;
        flames.lifetime = {0.5f, 1.0f};
        flames.startSpeed = {1.5f, 3.5f};
        // Small flames stacked in one column read as fire and keep the column's fill low.
        flames.startSize = {0.35f, 0.6f};
        flames.endSizeFactor = 0.3f;
        flames.spread = 25;
        flames.startColor = {1.0f, 0.6f, 0.15f, 1};
        flames.endColor = {0.5f, 0.05f, 0.0f, 0};
        flames.gravity = {0, 3, 0};
        effect.add<DestroyEffectObject>();
        return effect;
    });
}

}  // namespace game
