#pragma once
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace engine {

// Between the engine's glm types and Bullet's. The numbers carry over unchanged: both describe
// rotations with the same quaternion algebra, so no axis is flipped.
class BulletConvert {
public:
    static btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
    static Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
    static btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
    static Quat fromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
    static btTransform toBullet(Vec3 position, Quat rotation) {
        return btTransform(toBullet(rotation), toBullet(position));
    }
};

}  // namespace engine
