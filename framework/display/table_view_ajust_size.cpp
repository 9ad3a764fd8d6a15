/*
 * Divides the sibling camera's orthographic size by aspect / 0.75, keeping the visible width:
 * aspect 0.5625 turns 6 into 8.
 */
#include "framework/display/table_view_ajust_size.h"

#include "engine/render/camera.h"

namespace framework {

void tableViewAjustSize::onCreate() {
    mfMultiplier = engine().screen().aspect() / mfOriginalScreenRatio;
    engine::Camera& camera = requireSibling<engine::Camera>();
    camera.orthographicSize = camera.orthographicSize / mfMultiplier;
}

}  // namespace framework
