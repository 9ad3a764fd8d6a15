/*
 * Sizes the camera for the current aspect first, then places the pieces from the top-left corner
 * that results.
 */
#include "game/screens/hud_layout.h"

#include <algorithm>

#include "engine/core/inspector_reference.h"
#include "engine/render/camera.h"

namespace game {

void HudLayout::update() {
    if (engine().screen().aspect() != mfAppliedAspect) apply();
}

void HudLayout::apply() {
    engine::Camera* camera = sibling<engine::Camera>();
    if (!camera) return;
    const float aspect = engine().screen().aspect();
    // Recorded only once a camera is found; without one, update() keeps trying.
    mfAppliedAspect = aspect;
    // With the defaults, an aspect of 0.5 needs 4.6 / 0.5 = 9.2, which beats 5 and makes the half
    // width exactly 4.6; an aspect of 2 keeps 5.
    camera->orthographicSize = std::max(_BaseSize, _MinHalfWidth / aspect);
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * aspect;
    for (const Piece& piece : _Pieces) {
        engine::SceneObject* object = piece.object.get();
        if (!object) continue;
        const engine::Vec3 at = object->transform().localPosition();
        object->transform().setLocalPosition({-halfWidth + piece.fromTopLeft.x, halfHeight - piece.fromTopLeft.y, at.z});
    }
}

void HudLayout::describe(engine::Inspector& inspector) const {
    inspector.field("base size", _BaseSize);
    inspector.field("min half width", _MinHalfWidth);
    inspector.field("pieces", static_cast<int>(_Pieces.size()));
    inspector.field("applied aspect", mfAppliedAspect);
}

}  // namespace game
