/*
 * Feeds the engine's frame hooks into the physics world. beginFrame adds the frame's time to a
 * debt that fixedStep pays off step by step, and render turns what is left into the blend between
 * the last two poses. endFrame undoes that blend.
 */
#include "engine/physics/physics_module.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

PhysicsModule::PhysicsModule(Engine& engine) : physics_(std::make_shared<PhysicsWorld>()) {
    engine.provide<PhysicsWorld>(*physics_);
    engine.world().forEachLiveComponent([this](Component& component) {
        if (auto* collider = dynamic_cast<Collider*>(&component)) physics_->enlist(*collider);
        if (auto* body = dynamic_cast<RigidBody*>(&component)) physics_->enlist(*body);
    });
}

PhysicsModule::~PhysicsModule() = default;

void PhysicsModule::beginFrame(Engine& engine) { timeOwed_ += engine.time().deltaTime(); }

void PhysicsModule::fixedStep(Engine& engine) {
    timeOwed_ -= Time::kPhysicsStep;
    physics_->step();
    ContactDelivery::deliver(engine.world(), physics_->begunContacts());
}

void PhysicsModule::render(Engine&) {
    // With a quarter of a step still owed, alpha is 0.25; the clamp holds it in range when the
    // debt is below zero or above one step.
    physics_->showInterpolated(std::clamp(static_cast<float>(timeOwed_ / Time::kPhysicsStep), 0.0f, 1.0f));
}

void PhysicsModule::endFrame(Engine&) { physics_->showSimulated(); }

void PhysicsModule::shutdown(Engine& engine) {
    engine.withdraw<PhysicsWorld>();
    physics_->clear();
}

}  // namespace engine
