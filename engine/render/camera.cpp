/*
 * Selects the main camera by a linear search through the world's objects, and reports a camera's
 * settings to an inspector.
 */
#include "engine/render/camera.h"

#include "engine/core/inspector.h"
#include "engine/core/world.h"

namespace engine {

Camera* Camera::main(const World& world) {
    for (const auto& object : world.objects()) {
        if (object->tag() != "MainCamera" || object->destroyRequested() || !object->activeInHierarchy()) continue;
        // A tagged object without an enabled camera does not end the search; later ones still
        // count.
        if (Camera* camera = object->component<Camera>(); camera && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace engine

namespace engine {

void Camera::describe(Inspector& inspector) const {
    inspector.field("projection", projection == Projection::Perspective ? "perspective" : "orthographic");
    inspector.field("field of view", fieldOfView);
    inspector.field("orthographic size", orthographicSize);
    inspector.field("near clip", nearClip);
    inspector.field("far clip", farClip);
    inspector.field("depth", depth);
    inspector.field("clear colour", clearColor);
    // The default mask, all 32 bits set, arrives here as -1.
    inspector.field("culling mask", static_cast<int>(cullingMask));
}

}  // namespace engine
