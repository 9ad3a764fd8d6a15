/*
 * Runs particle emitters for a set number of 0.02 s frames and checks what is left: how many
 * particles, how they fly and the mesh built from them. Settings go to the emitter before the
 * first frame, which already emits the burst.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/particle_emitter.h"

namespace engine {
namespace {

// Particles simulate without any GL: an engine alone, stepping 0.02 s a frame.
struct Effect {
    Engine engine{EngineOptions{0.02f, 42}};
    ParticleEmitter& emitter = engine.world().create("Effect").add<ParticleEmitter>();
};

TEST(RenderParticles, BurstLivesItsLifetimeAndLeavesOneQuadPerParticle) {
    Effect effect;
    effect.emitter.burst = 12;
    effect.emitter.lifetime = {0.1f, 0.1f};
    effect.emitter.duration = 0.05f;
    effect.engine.runFrame();
    EXPECT_EQ(effect.emitter.particles().size(), 12u);
    // Four corners and two triangles a particle: 12 * 4 = 48 vertices and 12 * 6 = 72 indices.
    EXPECT_EQ(effect.emitter.mesh()->vertices().size(), 48u);
    EXPECT_EQ(effect.emitter.mesh()->indices().size(), 72u);
    // Six frames in all make 0.12 s, past both the 0.1 s lifetime and the 0.05 s duration.
    effect.engine.run(5);
    EXPECT_TRUE(effect.emitter.particles().empty());
    EXPECT_TRUE(effect.emitter.mesh()->indices().empty());
    EXPECT_FALSE(effect.emitter.emitting()) << "emission ends after its duration";
}

TEST(RenderParticles, ContinuousRateAndCapHold) {
    Effect effect;
    effect.emitter.burst = 0;
    effect.emitter.looping = true;
    effect.emitter.rate = 75;  // 1.5 particles a frame
    effect.emitter.lifetime = {10, 10};
    effect.engine.run(10);
    // The half particle left over has to carry into the next frame: rounding down each time would
    // give 10.
    EXPECT_EQ(effect.emitter.particles().size(), 15u);
    effect.emitter.maxParticles = 20;
    effect.engine.run(50);
    EXPECT_EQ(effect.emitter.particles().size(), 20u);
    // Stopped first, since a looping emitter that is only cleared would start to fill again.
    effect.emitter.stop();
    effect.emitter.clear();
    effect.engine.run(2);
    EXPECT_TRUE(effect.emitter.particles().empty());
}

TEST(RenderParticles, SameSeedSameFlightAndGravityPullsDown) {
    const auto fly = [] {
        Effect effect;
        effect.emitter.burst = 20;
        effect.emitter.spread = 30;
        effect.emitter.gravity = {0, -20, 0};
        effect.emitter.lifetime = {5, 5};
        effect.engine.run(25);
        return effect.emitter.particles();
    };
    const auto first = fly(), second = fly();
    ASSERT_EQ(first.size(), 20u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_LT(first[i].velocity.y, 0) << "0.5 s of strong gravity turns every upward flight";
        // Gravity takes 20 * 0.5 = 10 off the upward speed, so a lower value would mean a downward
        // start; 0.1 allows for rounding.
        EXPECT_GT(first[i].velocity.y, -20 * 0.5f - 0.1f);
    }
}

TEST(RenderParticles, ConeSpreadKeepsDirectionsNearTheAxis) {
    Effect effect;
    effect.emitter.burst = 200;
    effect.emitter.spread = 10;
    effect.emitter.direction = {0, 0, 1};
    effect.emitter.startSpeed = {1, 1};
    effect.engine.runFrame();
    // The z of a unit velocity is the cosine of its angle to the axis.
    for (const auto& particle : effect.emitter.particles())
        EXPECT_GE(glm::normalize(particle.velocity).z, std::cos(10.01f * Math::kDegToRad));
}

}  // namespace
}  // namespace engine
