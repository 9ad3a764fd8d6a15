/*
 * Enabling enlists the collider with the engine's PhysicsWorld, if there is one; disabling
 * releases it through the weak pointer, unless that world is already gone.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

RigidBody* Collider::attachedRigidBody() const { return object().componentInParent<RigidBody>(); }

void Collider::onEnable() {
    if (PhysicsWorld* physics = engine().findService<PhysicsWorld>()) physics->enlist(*this);
}

void Collider::onDisable() {
    if (const auto physics = physics_.lock()) physics->release(*this);
    physics_.reset();
}

}  // namespace engine
