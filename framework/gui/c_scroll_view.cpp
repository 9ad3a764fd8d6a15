/*
 * Turns pointer input into a drag of the component's own object and then runs whatever motion the
 * state calls for: a glide after a throw, or an ease back from beyond the bounds. Input is read
 * first, so a release already moves the object in the same frame. The bounds are checked last and
 * not during a drag, which may therefore pull the object past the edge.
 */
#include "framework/gui/c_scroll_view.h"

#include <algorithm>

#include "engine/core/inspector_reference.h"
#include "engine/input/input.h"

namespace framework {

void CScrollView::InitScroll() {
    for (const Maskdata& mask : _MaskData) {
        if (!mask._MaskTemplate) continue;
        engine::SceneObject& copy = mask._MaskTemplate.instantiate(world(), mask._MaskRelativePosition);
        copy.transform().setLocalScale(mask._MaskScale);
        _MaskArray.emplace_back(&copy);
    }
}

void CScrollView::onDestroy() {
    for (const auto& mask : _MaskArray)
        if (engine::SceneObject* live = mask.get()) live->destroy();
    _MaskArray.clear();
}

void CScrollView::update() {
    // At this floor of 1 a glide loses 2% of its speed each frame, and the ease back covers 2% of
    // the remaining gap.
    if (_StaticDrag < 1) _StaticDrag = 1;
    HandleMouseInput();
    if (meState == eScrollState::Scorll_HitBound)
        moveTowardsTargetPosition();
    else if (meState == eScrollState::Scorll_Thrown)
        MoveWithVelocity();
    if (!mbMouseActive) LimitViewToBounds();
}

void CScrollView::HandleMouseInput() {
    const engine::Input& input = *input_;
    const engine::Vec2 pointer = input.pointerPosition();

    if (input.pointerPressed(0) && !mbInputDisabled) {
        if (mbMouseActive) return;
        mbMouseActive = true;
        mvVelocityOfSceneObject = {0, 0, 0};
        tvClickDisplacement = {0, 0, 0};
        tvClickBasePosition = alongScrollAxis({pointer, 0}, _ScrollType);
        meState = eScrollState::Scorll_Selected;
        // The drag is measured from this position and the press point, not added up frame by
        // frame, so rounding errors cannot build up.
        mvSceneObjectInitialPosition = transform().position();
    } else if (input.pointerReleased(0)) {
        mbMouseActive = false;
        meState = glm::length(mvVelocityOfSceneObject) > 0 ? eScrollState::Scorll_Thrown : eScrollState::Scorll_Moved;
        // Checked before update picks the motion, so a release out of bounds with the bounce on
        // eases back at once instead of gliding further out.
        LimitViewToBounds();
    } else if (input.pointerHeld(0) && mbMouseActive) {
        tvClickMovePosition = alongScrollAxis({pointer, tvClickBasePosition.z}, _ScrollType);
        const float k = (_InvertContol ? -1.0f : 1.0f) * _Sensitivity;
        // Base minus current moves the object against the pointer: 50 units forward along the axis
        // at sensitivity 0.02 shift it by -1, or by +1 when inverted.
        const engine::Vec3 drag = tvClickBasePosition - tvClickMovePosition;
        transform().setPosition(mvSceneObjectInitialPosition + drag * k);
        mvVelocityOfSceneObject += (drag - tvClickDisplacement) * k;
        tvClickDisplacement = drag;
        // Damping on every held frame lets the speed fade while the pointer rests, so a pause
        // before the release weakens the throw. With drag 1 and factor 2 each frame keeps 96%.
        if (glm::length(mvVelocityOfSceneObject) > 0)
            mvVelocityOfSceneObject *= 1 - 0.02f * _StaticDrag * _ScrollSpeedFactor;
    }
}

// The velocity is applied whole each frame, so the glide depends on the frame rate. At drag 1 a
// throw of speed 1 takes about 149 moves to fall to the 0.05 limit.
void CScrollView::MoveWithVelocity() {
    if (glm::length(mvVelocityOfSceneObject) > mvMinSpeed) {
        transform().translateSelf(mvVelocityOfSceneObject);
        mvVelocityOfSceneObject *= 1 - 0.02f * _StaticDrag;
    } else if (meState != eScrollState::Scorll_Settled) {
        meState = eScrollState::Scorll_Settled;
        mvVelocityOfSceneObject = {0, 0, 0};
    }
}

void CScrollView::LimitViewToBounds() {
    const engine::Vec3 position = transform().position();
    const float minX = _Bounds.x - _Bounds.width;
    const float maxX = _Bounds.x;
    const float minY = _Bounds.y;
    const float maxY = _Bounds.y + _Bounds.height;
    if (position.x >= minX && position.x <= maxX && position.y >= minY && position.y <= maxY) return;
    // std::clamp needs its lower limit not above the upper one, so the width and height of the
    // bounds must not be negative.
    const engine::Vec3 clamped{std::clamp(position.x, minX, maxX), std::clamp(position.y, minY, maxY), position.z};
    if (_BounceEffect) {
        if (meState != eScrollState::Scorll_HitBound) {
            // Set only on entering the state, so the ease keeps one fixed goal.
            mvTargetPosition = clamped;
            meState = eScrollState::Scorll_HitBound;
        }
    } else if (meState != eScrollState::Scorll_Settled) {
        meState = eScrollState::Scorll_Settled;
        mvVelocityOfSceneObject = {0, 0, 0};
        transform().setPosition(clamped);
    }
}

void CScrollView::moveTowardsTargetPosition() {
    const engine::Vec3 gap = mvTargetPosition - transform().position();
    if (glm::length(gap) > mvMinSpeed) {
        // The step shrinks with the gap: at drag 1 a gap of 5 moves 0.1, then 4.9 moves 0.098.
        if (meState != eScrollState::Scorll_Settled) transform().translateSelf(gap * _StaticDrag * 0.02f);
    } else if (meState != eScrollState::Scorll_Settled) {
        meState = eScrollState::Scorll_Settled;
    }
}

void CScrollView::describe(engine::Inspector& inspector) const {
    inspector.field("state", scrollStateName(meState));
    inspector.field("sensitivity", _Sensitivity);
    inspector.field("bounce effect", _BounceEffect);
    inspector.field("static drag", _StaticDrag);
    inspector.field("scroll speed factor", _ScrollSpeedFactor);
    inspector.field("target position", mvTargetPosition);
    inspector.field("velocity", mvVelocityOfSceneObject);
}

}  // namespace framework
