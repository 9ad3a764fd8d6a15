#pragma once
#include <memory>

#include "engine/core/math.h"

class btCollisionShape;

namespace engine {

class Collider;

// Makes the Bullet shape of a collider at a world scale (the object's lossy scale). Scale is baked
// into the dimensions, so a sphere stays a sphere under uneven scale (its largest axis wins) and a
// capsule keeps round ends.
class ShapeFactory {
public:
    // Null when the collider encloses no volume (a convex collider without points).
    static std::unique_ptr<btCollisionShape> make(const Collider& collider, Vec3 scale);
};

}  // namespace engine
