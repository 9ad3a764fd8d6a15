#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Where a UI object sits inside its parent's rectangle, in reference pixels (the canvas scaler turns
// them into screen pixels). The anchors pick a region of the parent (0,0 its bottom-left corner,
// 1,1 its top-right): equal anchors pin a point, different anchors stretch with the parent. `size`
// is added to the anchored region's size, so with equal anchors it is the plain size; `pivot` is the
// point of the rectangle (in fractions of it) that `offset` places relative to the anchors.
// The object's transform applies on top: its local position moves the rectangle (reference pixels)
// and its local scale scales it about the pivot, which is how animations move and pulse controls.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 100};

    // The rectangle in the parent's (unscaled by transforms) pixel rectangle.
    Rect layout(const Rect& parent, float scaleFactor) const;

    // Common placements.
    // A fixed size with its pivot at one anchor point of the parent.
    UiRect& pin(Vec2 anchor, Vec2 sizeInReference, Vec2 offsetFromAnchor = {0, 0});
    // Fills the parent, leaving the given margins (left, bottom, right, top) in reference pixels.
    UiRect& stretch(Vec4 margins = {0, 0, 0, 0});
    // Spans the parent's width (with side margins); a fixed height, its top `fromTop` below the parent's top.
    UiRect& rowFromTop(float fromTop, float height, float sideMargin = 0);
};

}  // namespace engine
