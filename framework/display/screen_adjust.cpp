/*
 * Rescales the listed cameras and objects once, by the screen's aspect relative to 0.75. All the
 * lists share the one multiplier m, and the top and bottom edges come from the main camera's size.
 * Since the results overwrite the values they were computed from, running it twice would apply the
 * factor twice.
 */
#include "framework/display/screen_adjust.h"

#include "engine/render/mesh_renderer.h"

namespace framework {

void ScreenAdjust::start() {
    const engine::Camera* mainCamera = engine::Camera::main(world());
    if (!mainCamera) throw engine::MissingReference("the main camera is absent");
    // Read before the camera loop, which may change this same camera; the object loops need the
    // old edges.
    RefYUpperBoundary = mainCamera->orthographicSize;
    RefYLowerBoundary = -RefYUpperBoundary;
    const float upper = RefYUpperBoundary;
    const float lower = RefYLowerBoundary;
    mfMultiplier = engine().screen().aspect() / mfOriginalScreenRatio;
    const float m = mfMultiplier;

    // Aspect 0.5625 gives m = 0.75, so size 7 becomes 9.33 and the half width stays 5.25.
    for (const auto& camera : _CameraArray) camera->orthographicSize = camera->orthographicSize / m;
    for (const auto& object : _SceneObjectArrayUp) {
        engine::Transform& transform = object->transform();
        engine::Vec3 position = transform.localPosition();
        // Keeps the gap to the top edge: with upper 7 and m 0.75, y = 6 moves to 9.33 - 1 = 8.33.
        position.y = upper / m - (upper - position.y);
        transform.setLocalPosition(position);
    }
    for (const auto& object : _SceneObjectArrayDown) {
        engine::Transform& transform = object->transform();
        engine::Vec3 position = transform.localPosition();
        position.y = (position.y - lower) + lower / m;
        transform.setLocalPosition(position);
    }
    for (const auto& object : _SceneObjectArrayCenter)
        object->transform().setLocalPosition(object->transform().localPosition() / m);
    for (const auto& object : _SceneObjectScaleCenter)
        object->transform().setLocalScale(object->transform().localScale() / m);
    for (const auto& object : _SceneObjectScaleYAndSetTile) {
        engine::Transform& transform = object->transform();
        engine::Vec3 scale = transform.localScale();
        scale.y = scale.y / m;
        transform.setLocalScale(scale);
        auto* renderer = object->component<engine::MeshRenderer>();
        if (!renderer || !renderer->material()) throw engine::MissingReference("a renderer is missing on " + object->path());
        engine::Vec2 tiling = renderer->material()->mainTextureScale();
        // Tiling follows the y scale, so the texture's repeats keep their size instead of
        // stretching.
        tiling.y = tiling.y / m;
        renderer->material()->setMainTextureScale(tiling);
    }
}

}  // namespace framework
