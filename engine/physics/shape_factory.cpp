#include "engine/physics/shape_factory.h"

#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

// Bullet keeps a thin margin around shapes for robust contact; hulls grow by it, so it stays small.
constexpr float kHullMargin = 0.01f;

std::unique_ptr<btCollisionShape> makeBox(const BoxCollider& box, Vec3 scale) {
    const Vec3 half = glm::abs(box.size() * scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(BulletConvert::toBullet(half));
    // The margin lies inside a box; a flat box must not turn inside out.
    shape->setMargin(std::min({shape->getMargin(), half.x, half.y, half.z}));
    return shape;
}

std::unique_ptr<btCollisionShape> makeSphere(const SphereCollider& sphere, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    return std::make_unique<btSphereShape>(sphere.radius() * std::max({size.x, size.y, size.z}));
}

std::unique_ptr<btCollisionShape> makeCapsule(const CapsuleCollider& capsule, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    const float radius = capsule.radius() * std::max(size.x, size.z);
    const float height = capsule.height() * size.y;
    // Bullet counts only the straight part between the two round ends.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2 * radius));
}

std::unique_ptr<btCollisionShape> makeHull(const ConvexCollider& convex, Vec3 scale) {
    if (convex.points().empty()) return nullptr;
    auto shape = std::make_unique<btConvexHullShape>();
    for (const Vec3 point : convex.points()) shape->addPoint(BulletConvert::toBullet(point * scale), false);
    shape->recalcLocalAabb();
    shape->setMargin(kHullMargin);
    return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> ShapeFactory::make(const Collider& collider, Vec3 scale) {
    switch (collider.shape()) {
        case Collider::Shape::Box: return makeBox(static_cast<const BoxCollider&>(collider), scale);
        case Collider::Shape::Sphere: return makeSphere(static_cast<const SphereCollider&>(collider), scale);
        case Collider::Shape::Capsule: return makeCapsule(static_cast<const CapsuleCollider&>(collider), scale);
        case Collider::Shape::Convex: return makeHull(static_cast<const ConvexCollider&>(collider), scale);
    }
    return nullptr;
}

}  // namespace engine
