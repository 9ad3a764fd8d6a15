#pragma once
#include "engine/core/component.h"

namespace engine {

// Lets engine modules deliver the callbacks that components keep protected: the physics module
// calls the contact callbacks after each physics step.
class ComponentDispatch {
public:
    static void triggerContact(Component& component, Collider& other) { component.triggerContact(other); }
    static void solidContact(Component& component, Collider& other) { component.solidContact(other); }
};

}  // namespace engine
