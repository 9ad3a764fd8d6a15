/*
 * Enabling offers the body to the physics world, if one is provided; disabling releases it through
 * the link joinedPhysics stored.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace engine {

void RigidBody::onEnable() {
    if (PhysicsWorld* physics = engine().findService<PhysicsWorld>()) physics->enlist(*this);
}

void RigidBody::onDisable() {
    if (const auto physics = physics_.lock()) physics->release(*this);
    physics_.reset();
}

}  // namespace engine
