/*
 * Simulates particles on the CPU and turns them into one mesh of quads each frame. update() emits
 * what is due, moves and ages the particles, drops the expired ones and then rebuilds the mesh, so
 * new particles already move in their first frame. Positions and velocities are kept in world or
 * object space according to worldSpace, and emit(), simulate() and meshToWorld() must agree on it;
 * switching it while particles live reinterprets their stored values.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {
namespace {

// A reversed range collapses to its first value: (5, 2) gives 5.
float between(Random& random, Vec2 range) { return random.range(range.x, std::max(range.x, range.y)); }

// Any unit vector at right angles to the given one.
Vec3 perpendicular(Vec3 axis) {
    // A helper nearly parallel to the axis would make the cross product vanish, so x takes over
    // once the axis is close to vertical.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, helper));
}

}  // namespace

void ParticleEmitter::start() {
    if (playOnStart) play();
}

void ParticleEmitter::play() {
    emitting_ = true;
    emittingFor_ = 0;
    owed_ = 0;
    emit(burst);
}

// Living particles carry on, since update() simulates them whether or not the emitter is emitting.
void ParticleEmitter::stop() { emitting_ = false; }

void ParticleEmitter::clear() {
    particles_.clear();
    rebuildMesh();
}

Mat4 ParticleEmitter::meshToWorld() const { return worldSpace ? Mat4(1) : transform().localToWorld(); }

Vec3 ParticleEmitter::randomDirection() {
    Random& random = engine().random();
    const Vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vec3(0, 1, 0);
    // Uniform over the cap of the cone: cos θ uniform between cos(spread) and 1.
    const float cosSpread = std::cos(std::clamp(spread, 0.0f, 180.0f) * Math::kDegToRad);
    const float cosTheta = random.range(cosSpread, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float azimuth = random.range(0.0f, 2 * Math::kPi);
    const Vec3 side = perpendicular(axis), other = glm::cross(axis, side);
    // The three axes are perpendicular unit vectors, so the result has unit length. A spread of
    // 180 covers the whole sphere.
    return axis * cosTheta + (side * std::cos(azimuth) + other * std::sin(azimuth)) * sinTheta;
}

void ParticleEmitter::emit(int count) {
    Random& random = engine().random();
    const Mat4 toWorld = transform().localToWorld();
    // Particles beyond maxParticles are dropped, not made up for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 offset(0);
        if (emitRadius > 0) offset = Vec3(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)) * emitRadius;
        Vec3 position = offset;
        Vec3 velocity = randomDirection() * between(random, startSpeed);
        if (worldSpace) {
            position = Vec3(toWorld * Vec4(offset, 1));
            // With w = 0 the velocity is turned and scaled by the object but not shifted by its
            // position.
            velocity = Vec3(toWorld * Vec4(velocity, 0));
        }
        // The minimum lifetime keeps age / lifetime from dividing by zero.
        particles_.push_back({position, velocity, 0, std::max(between(random, lifetime), 1e-3f), between(random, startSize)});
    }
}

void ParticleEmitter::update() {
    const float deltaTime = engine().time().deltaTime();
    if (emitting_) {
        emittingFor_ += deltaTime;
        owed_ += rate * deltaTime;
        // Whole particles are emitted and the fraction is carried over: rate 10 over 0.25 s owes
        // 2.5, so 2 appear now and 0.5 waits. Low rates therefore still emit at high frame rates.
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        emit(due);
        if (!looping && emittingFor_ >= duration) emitting_ = false;
    }
    simulate(deltaTime);
    rebuildMesh();
}

void ParticleEmitter::simulate(float deltaTime) {
    // Stops at zero so that strong drag or a long frame cannot reverse the motion: drag 2 over 0.1
    // s keeps 0.8, over 1 s nothing.
    const float keep = std::max(0.0f, 1 - drag * deltaTime);
    // Gravity pulls along world axes; a particle in the object's frame feels it turned into that frame.
    const Vec3 pull = worldSpace ? gravity : Vec3(transform().worldToLocal() * Vec4(gravity, 0));
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity = (particle.velocity + pull * deltaTime) * keep;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::rebuildMesh() {
    // Set on each rebuild, so a change to `additive` shows with the next one.
    material_->blend = additive ? Material::Blend::Additive : Material::Blend::Transparent;
    vertices_.clear();
    indices_.clear();
    constexpr Vec2 corners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (const Particle& particle : particles_) {
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        const float halfSize = particle.size * Math::lerp(1, endSizeFactor, life) * 0.5f;
        const Color color = startColor + (endColor - startColor) * life;
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        // The shader spreads each corner from the centre in view space: the normal carries the
        // corner's offset, so the quad always faces the camera.
        for (const Vec2 corner : corners)
            vertices_.push_back({particle.position, Vec3(corner * halfSize, 0), (corner + 1.0f) * 0.5f, color});
        for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + index);
    }
    // Hands over the new contents and takes back the mesh's previous buffers, whose capacity the
    // next rebuild reuses after clearing them.
    mesh_->swapContents(vertices_, indices_);
}

}  // namespace engine
