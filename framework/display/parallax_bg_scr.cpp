/*
 * Moves the main texture offset of the sibling renderer's material every frame. The offset comes
 * either from a running distance or from the driving object's x position, and only its fractional
 * part is used.
 */
#include "framework/display/parallax_bg_scr.h"

#include <cmath>

#include "engine/core/inspector_reference.h"
#include "engine/render/mesh_renderer.h"

namespace framework {

void ParallaxBgScr::start() {
    if (!_goPlayerObjectTransform) _goPlayerObjectTransform = &object();
    meshMaterial = requireSibling<engine::MeshRenderer>().material();
    if (!meshMaterial) throw engine::MissingReference("the background's renderer has no material");
    uvPosition = {0, 0};
    meshMaterial->setMainTextureOffset({0, 0});
    // Worked out once, so a later change of _fspeedFactor has no effect. The step is per frame,
    // not per second: a factor of 1 needs about 2000 frames for one full texture width.
    tSpeed = _fspeedFactor * 0.0005f;
}

void ParallaxBgScr::update() {
    float offsetX = 0;
    if (_bContiniousScroll) {
        mfdist += tSpeed;
        offsetX = mfdist - std::trunc(mfdist);
    } else {
        const float driven = _goPlayerObjectTransform->transform().position().x * tSpeed;
        const float fraction = driven - std::trunc(driven);
        if (fraction - previousPos > 0) {
            // The midpoint is also what the next frame compares with: from 0.2 towards 0.4 gives
            // 0.3, then 0.35 if the object stays there.
            offsetX = (previousPos + fraction) * 0.5f;
            previousPos = offsetX;
        } else {
            // A step that did not move forward (the fraction wrapped, or the object stood still):
            // 1.0 shows the same picture as 0.0 on a repeating texture.
            offsetX = 1.0f;
            previousPos = fraction;
        }
    }
    uvPosition.x = offsetX;
    meshMaterial->setMainTextureOffset(uvPosition);
}

void ParallaxBgScr::describe(engine::Inspector& inspector) const {
    engine::describeReference(inspector, "player object", _goPlayerObjectTransform);
    inspector.field("speed factor", _fspeedFactor);
    inspector.field("continuous scroll", _bContiniousScroll);
    inspector.field("distance", mfdist);
}

}  // namespace framework
