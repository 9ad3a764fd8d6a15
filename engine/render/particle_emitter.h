#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// A particle effect: bursts and continuous streams of soft round sprites that fly out in a cone,
// fall under gravity, grow or shrink and change colour over their life. It simulates in its frame
// callback with the engine's random generator and frame time (so a fixed-step run repeats
// exactly) and leaves a mesh of camera-facing quads that the renderer draws. Particles fade out
// in fog; an effect on the track bends with it when its material is given the track's "_QOffset".
// On screen a sprite shrinks away right at the lens and never spans more than a set share of the
// picture's shorter side (the particle shader's rule), so a burst near the camera costs a bounded
// fill.
class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
    };

    // Emission.
    bool playOnStart = true;
    bool looping = false;      // keeps emitting while playing; otherwise for `duration` seconds
    float duration = 1;
    float rate = 0;            // particles per second while emitting
    int burst = 30;            // particles emitted at once when it starts playing
    int maxParticles = 500;
    float emitRadius = 0;      // particles start inside a sphere of this radius

    // Each particle. Ranges are (least, greatest).
    Vec2 lifetime{0.5f, 1.0f};
    Vec2 startSpeed{2, 5};
    Vec2 startSize{0.3f, 0.6f};
    float endSizeFactor = 1;   // size at the end of life, as a factor of the start size
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    Vec3 direction{0, 1, 0};   // centre of the cone, in the object's frame
    float spread = 180;        // half-angle of the cone in degrees: 0 a ray, 180 every way
    Vec3 gravity{0, 0, 0};     // world units per second squared
    float drag = 0;            // share of the speed lost per second

    bool additive = true;      // light adds up (fire, sparks); otherwise alpha blending (smoke)
    bool worldSpace = true;    // particles stay where they were born when the object moves

    void play();
    void stop();  // stops emitting; living particles finish their life
    void emit(int count);
    void clear();
    bool emitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    const MeshRef& mesh() const { return mesh_; }
    const MaterialRef& material() const { return material_; }
    // Where the mesh's coordinates are: the world, or the object's frame.
    Mat4 meshToWorld() const;

protected:
    void start() override;
    void update() override;

private:
    Vec3 randomDirection();
    void simulate(float deltaTime);
    void rebuildMesh();

    std::vector<Particle> particles_;
    float emittingFor_ = 0;
    float owed_ = 0;  // fractional particles carried to the next frame
    bool emitting_ = false;
    MeshRef mesh_ = std::make_shared<Mesh>("particles", std::vector<Vertex>{}, std::vector<std::uint32_t>{});
    MaterialRef material_ = std::make_shared<Material>("particle");
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
