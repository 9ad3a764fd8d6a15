#include "engine/render/camera.h"

#include "engine/core/world.h"

namespace engine {

Camera* Camera::main(const World& world) {
    for (const auto& object : world.objects()) {
        if (object->tag() != "MainCamera" || object->destroyRequested() || !object->activeInHierarchy()) continue;
        if (Camera* camera = object->component<Camera>(); camera && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace engine
