#pragma once
#include "engine/core/component.h"
#include "engine/core/multicast.h"

namespace engine {

// A control that runs its click handlers when a press on it is released over it.
class Button : public Component {
public:
    Multicast<> onClick;
    bool interactable = true;

    // Runs the click handlers (the UI module calls this for a real click and for a scripted one).
    void click() {
        if (interactable) onClick.invoke();
    }
};

}  // namespace engine
