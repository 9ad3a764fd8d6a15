#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

// A shape in the physics world, solid or a trigger. It belongs to the nearest rigid body on its
// own object or above it (several colliders under one body make a compound body); without one it
// is static. Contacts are delivered to the components of the collider's object and of its rigid
// body's object, each with the other collider.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Convex };

    Shape shape() const { return shape_; }
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) {
        trigger_ = trigger;
        changed();
    }
    // Centre in the object's local space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) {
        center_ = center;
        changed();
    }

    // The rigid body this collider moves with, if any.
    RigidBody* attachedRigidBody() const;

    // For the physics module: grows whenever the shape or the trigger flag changes, and a number
    // that orders colliders by their first appearance in the physics world (0 before it).
    std::uint64_t settingsStamp() const { return settingsStamp_; }
    std::uint64_t physicsSerial() const { return physicsSerial_; }
    void assignPhysicsSerial(std::uint64_t serial) { physicsSerial_ = serial; }
    void joinedPhysics(const std::shared_ptr<PhysicsWorld>& physics) { physics_ = physics; }

protected:
    explicit Collider(Shape shape) : shape_(shape) {}
    void changed() { ++settingsStamp_; }

    // A collider takes part in the physics world while it is enabled on an active object.
    void onEnable() override;
    void onDisable() override;

private:
    Shape shape_;
    Vec3 center_{0, 0, 0};
    bool trigger_ = false;
    std::uint64_t settingsStamp_ = 0;
    std::uint64_t physicsSerial_ = 0;
    // Weak, so that a collider outliving the physics world has nobody to tell.
    std::weak_ptr<PhysicsWorld> physics_;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}
    explicit BoxCollider(Vec3 size) : Collider(Shape::Box), size_(size) {}
    // Full edge lengths in the object's local space.
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) {
        size_ = size;
        changed();
    }

private:
    Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Shape::Sphere) {}
    explicit SphereCollider(float radius) : Collider(Shape::Sphere), radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        changed();
    }

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Shape::Capsule) {}
    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        changed();
    }
    // Total height along the local y axis, the round ends included.
    float height() const { return height_; }
    void setHeight(float height) {
        height_ = height;
        changed();
    }

private:
    float radius_ = 0.5f;
    float height_ = 2;
};

class ConvexCollider : public Collider {
public:
    ConvexCollider() : Collider(Shape::Convex) {}
    explicit ConvexCollider(std::vector<Vec3> points) : Collider(Shape::Convex), points_(std::move(points)) {}
    const std::vector<Vec3>& points() const { return points_; }
    void setPoints(std::vector<Vec3> points) {
        points_ = std::move(points);
        changed();
    }

private:
    std::vector<Vec3> points_;
};

}  // namespace engine
