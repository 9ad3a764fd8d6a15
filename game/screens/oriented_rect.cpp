/*
 * Switches a rectangle between two stored placements by copying all five fields of the chosen one.
 * Because this is repeated on each update, a direct change to the rectangle is overwritten; change
 * the stored placement instead.
 */
#include "game/screens/oriented_rect.h"

#include "game/screens/oriented_canvas.h"

namespace game {

OrientedRect& OrientedRect::add(engine::UiRect& rect, const Placement& portrait) {
    OrientedRect& oriented = rect.object().add<OrientedRect>();
    oriented._Landscape = {rect.anchorMin, rect.anchorMax, rect.pivot, rect.offset, rect.size};
    oriented._Portrait = portrait;
    // Both placements are filled by now, so the rectangle is right without waiting for an update.
    oriented.apply();
    return oriented;
}

// One point serves as both anchors and the pivot: with {1, 0.5} the piece's right edge meets the
// parent's right edge, shifted by the offset.
OrientedRect::Placement OrientedRect::pinned(engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offsetFromAnchor) {
    return {anchor, anchor, anchor, offsetFromAnchor, size};
}

void OrientedRect::apply() {
    engine::UiRect* rect = sibling<engine::UiRect>();
    if (!rect) return;
    const Placement& chosen = OrientedCanvas::portrait(engine().screen()) ? _Portrait : _Landscape;
    rect->anchorMin = chosen.anchorMin;
    rect->anchorMax = chosen.anchorMax;
    rect->pivot = chosen.pivot;
    rect->offset = chosen.offset;
    rect->size = chosen.size;
}

}  // namespace game
