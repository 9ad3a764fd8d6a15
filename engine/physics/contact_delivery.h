#pragma once
#include <vector>

#include "engine/physics/contact_tracker.h"

namespace engine {

class SceneObject;
class World;

// Calls the contact callbacks of the components involved in each contact that began: those on the
// objects of both colliders and on their rigid bodies' objects, each component once, each with
// the other collider. A pair with a trigger in it makes a trigger contact, else a solid contact.
// Before every single call both colliders and the component must still be live, so a callback
// may destroy or deactivate anything without upsetting the calls that follow.
class ContactDelivery {
public:
    static void deliver(World& world, const std::vector<Contact>& contacts);

private:
    static void deliverSide(World& world, const Contact& contact, bool firstSide, bool trigger);
    static void deliverTo(World& world, SceneObject& object, const Contact& contact, bool firstSide, bool trigger);
    static bool live(const Contact& contact);
};

}  // namespace engine
