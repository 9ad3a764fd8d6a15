#include "engine/physics/contact_delivery.h"

#include "engine/core/component_dispatch.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void ContactDelivery::deliver(World& world, const std::vector<Contact>& contacts) {
    for (const Contact& contact : contacts) {
        // Decided once, so that a callback that flips a trigger flag cannot split one contact
        // into two kinds.
        const bool trigger = contact.first->isTrigger() || contact.second->isTrigger();
        deliverSide(world, contact, true, trigger);
        deliverSide(world, contact, false, trigger);
    }
}

void ContactDelivery::deliverSide(World& world, const Contact& contact, bool firstSide, bool trigger) {
    if (!live(contact)) return;
    Collider& own = firstSide ? *contact.first : *contact.second;
    SceneObject& object = own.object();
    const RigidBody* body = own.attachedRigidBody();
    deliverTo(world, object, contact, firstSide, trigger);
    if (body && &body->object() != &object) deliverTo(world, body->object(), contact, firstSide, trigger);
}

void ContactDelivery::deliverTo(World& world, SceneObject& object, const Contact& contact, bool firstSide,
                                bool trigger) {
    // By index: a callback may add components to this object (they have not started, so they are
    // skipped), and nothing is freed before the end of the frame.
    for (std::size_t i = 0; i < object.allComponents().size(); ++i) {
        Component& component = *object.allComponents()[i];
        if (!live(contact)) return;
        if (!component.isActiveAndEnabled() || !component.started()) continue;
        Collider& other = firstSide ? *contact.second : *contact.first;
        if (trigger)
            world.guard(component, "trigger contact", [&] { ComponentDispatch::triggerContact(component, other); });
        else
            world.guard(component, "solid contact", [&] { ComponentDispatch::solidContact(component, other); });
    }
}

bool ContactDelivery::live(const Contact& contact) {
    return contact.first->isActiveAndEnabled() && contact.second->isActiveAndEnabled();
}

}  // namespace engine
