#pragma once
// What the physics world keeps for each collider and rigid body it mirrors in Bullet. Private to
// the physics module.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class RigidBody;
struct ColliderRecord;

// A position and rotation in world space.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation = Math::identity();
    bool operator==(const Pose&) const = default;
};

// Which record a Bullet object's user pointer leads to (its user index).
enum class BulletObjectKind : int { Collider = 1, Body = 2 };

constexpr std::uint64_t kNeverSeen = std::numeric_limits<std::uint64_t>::max();

struct BodyRecord {
    RigidBody* component = nullptr;  // cleared the moment the component leaves
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> object;
    std::vector<ColliderRecord*> solids;  // the compound's children, in child order

    // The pose Bullet simulates, the one before the last step (for drawing in between), and the
    // one last written to the transform, with the transform's stamp right after that write: a
    // different stamp means code moved the object since.
    Pose simulated;
    Pose previous;
    Pose written;
    std::uint64_t writtenStamp = kNeverSeen;
    bool writtenIsSimulated = true;
    std::uint64_t pushedVelocityStamp = kNeverSeen;

    // What the Bullet body was built with.
    bool kinematic = false;
    bool gravity = true;
    std::uint32_t constraints = 0;
    float mass = 1;

    bool live = false;
    bool needsRebuild = true;
};

struct ColliderRecord {
    Collider* component = nullptr;  // cleared the moment the component leaves
    BodyRecord* body = nullptr;     // null for a static collider
    std::unique_ptr<btCollisionShape> shape;
    // Statics and the triggers of bodies stand alone; a body's solid colliders are children of
    // its compound instead.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool inCompound = false;
    bool enclosesNothing = false;  // its shape could not be made; retried when something changes

    std::uint64_t seenStamp = kNeverSeen;      // the transform's stamp when last looked at
    std::uint64_t resolvedVersion = kNeverSeen;  // the body list it found its body in
    std::uint64_t builtSettings = kNeverSeen;
    std::uint64_t builtRelativeStamp = 0;  // for compound children: their place in the body
    Vec3 builtScale{1, 1, 1};
};

}  // namespace engine
