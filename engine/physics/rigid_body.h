#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,    // a continuous force, applied over one physics step (mass-dependent)
    Impulse,  // an instant change of momentum (mass-dependent)
};

// Axes a rigid body may not move or turn along.
enum RigidBodyConstraints : std::uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// A body moved by the physics world. The component holds what code asks of the body; the physics
// module hands changes to the simulation before each step and reads the results back after it, so
// that the body follows its scene object's transform and the transform follows the body.
class RigidBody : public Component {
public:
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity) {
        velocity_ = velocity;
        ++velocityStamp_;
    }
    // Radians per second, in world axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 radiansPerSecond) {
        angularVelocity_ = radiansPerSecond;
        ++velocityStamp_;
    }

    // A kinematic body follows its transform and is not moved by forces or gravity.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic) { kinematic_ = kinematic; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity) { useGravity_ = useGravity; }
    std::uint32_t constraints() const { return constraints_; }
    void setConstraints(std::uint32_t constraints) { constraints_ = constraints; }
    float mass() const { return mass_; }
    void setMass(float mass) { mass_ = mass > 0 ? mass : 1e-3f; }

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force) {
        if (mode == ForceMode::Force)
            pendingForce_ += force;
        else
            pendingImpulse_ += force;
    }

    // For the physics module: what was asked since the last step, and the results of a step.
    Vec3 takePendingForce() { return std::exchange(pendingForce_, Vec3(0)); }
    Vec3 takePendingImpulse() { return std::exchange(pendingImpulse_, Vec3(0)); }
    std::uint64_t velocityStamp() const { return velocityStamp_; }
    void storeSimulatedVelocity(Vec3 velocity, Vec3 angularVelocity) {
        velocity_ = velocity;
        angularVelocity_ = angularVelocity;
    }
    void joinedPhysics(const std::shared_ptr<PhysicsWorld>& physics) { physics_ = physics; }

protected:
    // A body takes part in the physics world while it is enabled on an active object.
    void onEnable() override;
    void onDisable() override;

private:
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    Vec3 pendingForce_{0, 0, 0};
    Vec3 pendingImpulse_{0, 0, 0};
    std::uint64_t velocityStamp_ = 0;
    float mass_ = 1;
    std::uint32_t constraints_ = FreezeNone;
    bool kinematic_ = false;
    bool useGravity_ = true;
    // Weak, so that a body outliving the physics world has nobody to tell.
    std::weak_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
