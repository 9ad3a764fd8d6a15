/*
 * Resolves anchors, pivot, offset and size into a pixel rectangle, and offers helpers that
 * overwrite all five fields for common placements.
 */
#include "engine/ui/ui_rect.h"

namespace engine {

Rect UiRect::layout(const Rect& parent, float scaleFactor) const {
    const Vec2 parentMin{parent.x, parent.y};
    const Vec2 parentSize{parent.width, parent.height};
    const Vec2 anchoredMin = parentMin + anchorMin * parentSize;
    const Vec2 anchoredMax = parentMin + anchorMax * parentSize;
    // Only size and offset are scaled; the anchored region is already in the parent's pixels.
    const Vec2 extent = anchoredMax - anchoredMin + size * scaleFactor;
    const Vec2 pivotAt = anchoredMin + (anchoredMax - anchoredMin) * pivot + offset * scaleFactor;
    const Vec2 min = pivotAt - extent * pivot;
    return {min.x, min.y, extent.x, extent.y};
}

UiRect& UiRect::pin(Vec2 anchor, Vec2 sizeInReference, Vec2 offsetFromAnchor) {
    anchorMin = anchorMax = pivot = anchor;
    size = sizeInReference;
    offset = offsetFromAnchor;
    return *this;
}

UiRect& UiRect::stretch(Vec4 margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Margins of 10, 20, 30, 40 give size (-40, -60) and offset (-10, -10); in a 400 x 300 parent
    // at scale 1, layout returns x 10, y 20, width 360, height 240.
    size = {-(margins.x + margins.z), -(margins.y + margins.w)};
    offset = {(margins.x - margins.z) * 0.5f, (margins.y - margins.w) * 0.5f};
    return *this;
}

UiRect& UiRect::rowFromTop(float fromTop, float height, float sideMargin) {
    anchorMin = {0, 1};
    anchorMax = {1, 1};
    pivot = {0.5f, 1};
    size = {-2 * sideMargin, height};
    offset = {0, -fromTop};
    return *this;
}

}  // namespace engine
