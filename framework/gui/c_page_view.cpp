/*
 * Pages a view by moving the camera rather than the content. A press records the start, holding
 * drags the camera, and the release may pick another page; the camera then eases to
 * mvTargetPosition until it is close enough. mbMouseActive keeps dragging and easing apart, and
 * meState tells whether easing is still due. Without a camera neither input nor easing runs.
 */
#include "framework/gui/c_page_view.h"

#include "engine/core/inspector_reference.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace framework {

void CPageView::onCreate() {
    if (engine::Camera* main = engine::Camera::main(world())) {
        _CameraTransform = &main->object();
        mvSceneObjectInitialPosition = camera().position();
    }
    Init();
}

void CPageView::Init() {
    for (const Maskdata& mask : _MaskData) {
        if (!mask._MaskTemplate) continue;
        _MaskArray.emplace_back(&mask._MaskTemplate.instantiate(world(), mask._MaskRelativePosition));
    }
    // At least one page, so the width below cannot be negative.
    if (_NumPages <= 0) _NumPages = 1;
    mCurPageNumber = 1;
    // The distance from the first page to the last: three pages of size 10 span 20.
    _Bounds.width = _PageSize * static_cast<float>(_NumPages - 1);
    _Bounds.height = 0;
}

void CPageView::onEnable() {
    if (!_CameraTransform) return;
    mbMouseActive = false;
    meState = eScrollState::Scorll_Selected;
    mCurPageNumber = 1;
    camera().setPosition(mvSceneObjectInitialPosition);
    if (_PagingCallBack) _PagingCallBack(1);
    SetPageTargetPosition();
}

// The view follows swipes: input first, then the easing towards the chosen page.
void CPageView::update() {
    if (!_CameraTransform) return;
    HandleMouseInput();
    moveTowardsTargetPosition();
}

void CPageView::SetPageTargetPosition() {
    // Pages count from 1 but offsets from 0: page 3 of size 10 lies 20 past the bounds' origin.
    const float page = static_cast<float>(mCurPageNumber - 1);
    if (_ScrollType == eScrollType::ScorllVertical)
        mvTargetPosition = {_Bounds.x, _Bounds.y + _PageSize * page, mvSceneObjectInitialPosition.z};
    else if (_ScrollType == eScrollType::ScorllHorizontal)
        mvTargetPosition = {_Bounds.x + _PageSize * page, _Bounds.y, mvSceneObjectInitialPosition.z};
    meState = eScrollState::Scorll_Selected;
}

void CPageView::announce() const {
    if (_PagingCallBack) _PagingCallBack(mCurPageNumber);
}

// On the last page the number stays, yet the callback still runs and the target is set again, so a
// camera dragged past the end eases back.
void CPageView::PageNext() {
    if (mCurPageNumber < _NumPages) ++mCurPageNumber;
    announce();
    SetPageTargetPosition();
}

void CPageView::PagePrevious() {
    if (mCurPageNumber > 1) --mCurPageNumber;
    announce();
    SetPageTargetPosition();
}

void CPageView::HandleMouseInput() {
    const engine::Input& input = *input_;
    const engine::Vec2 pointer = input.pointerPosition();
    const bool vertical = _ScrollType == eScrollType::ScorllVertical;
    const bool horizontal = _ScrollType == eScrollType::ScorllHorizontal;

    // Disabled input blocks only new presses; a drag under way still moves the camera and ends
    // normally.
    if (input.pointerPressed(0) && !mbInputDisabled) {
        if (mbMouseActive) return;
        mbMouseActive = true;
        tvClickDisplacement = {0, 0, 0};
        tvClickMovePosition = {pointer, 0};
        tvClickBasePosition = alongScrollAxis(tvClickMovePosition, _ScrollType);
        // A release that turns no page relies on this state: the camera then eases back to the
        // unchanged target.
        meState = eScrollState::Scorll_Selected;
        // From here the field holds the camera's place at the press. Drags are measured from it,
        // and later targets take their z from it.
        mvSceneObjectInitialPosition = camera().position();
    } else if (input.pointerReleased(0)) {
        mbMouseActive = false;
        if (!vertical && !horizontal) return;
        const float screen = static_cast<float>(vertical ? engine().screen().height() : engine().screen().width());
        // The least movement in the last held frame that counts as a flick: a sensitivity of 0.05
        // on a 1000 pixel axis gives 50 pixels.
        const float flick = _Sensitivity * screen;
        const float displacement = vertical ? tvClickDisplacement.y : tvClickDisplacement.x;
        // The displacement is in pixels while the threshold is a fraction of a page; the pair
        // only decides slow drags, the flick decides fast ones.
        if (tfDisplacementDiff > flick || displacement > 0.2f * _PageSize)
            PageNext();
        else if (tfDisplacementDiff < -flick)
            PagePrevious();
        else if (displacement < -0.2f * _PageSize)
            PagePrevious();
    } else if (input.pointerHeld(0) && mbMouseActive) {
        tvClickMovePosition = alongScrollAxis({pointer, tvClickBasePosition.z}, _ScrollType);
        const float sensitivity = _InvertContol ? -_Sensitivity : _Sensitivity;
        // Base minus pointer, so a pointer moving towards lower coordinates gives a positive drag
        // and leads to the next page.
        engine::Vec3 drag = tvClickBasePosition - tvClickMovePosition;
        drag.z = 0;
        // Placed from the press position with the whole drag, not step by step, so no error builds
        // up. _InvertContol reverses this movement only, not the choice of page.
        camera().setPosition(mvSceneObjectInitialPosition + drag * sensitivity);
        // Must come before tvClickDisplacement is overwritten, as it is the change since the
        // previous held frame: drags of 100 and then 160 give 60.
        if (vertical) tfDisplacementDiff = drag.y - tvClickDisplacement.y;
        if (horizontal) tfDisplacementDiff = drag.x - tvClickDisplacement.x;
        tvClickDisplacement = drag;
    }
}

void CPageView::moveTowardsTargetPosition() {
    if (meState == eScrollState::Scorll_Settled || mbMouseActive) return;
    const engine::Vec3 position = camera().position();
    // Depth is left out, so easing never changes it on purpose and the distance test ignores it.
    tvPositionDiff = {mvTargetPosition.x - position.x, mvTargetPosition.y - position.y, 0};
    if (glm::length(tvPositionDiff) > mfMinDiffPos)
        camera().translateSelf(tvPositionDiff * engine().time().deltaTime() * _ScrollSpeed);
    else
        meState = eScrollState::Scorll_Settled;
}

void CPageView::describe(engine::Inspector& inspector) const {
    inspector.field("state", scrollStateName(meState));
    inspector.field("current page", mCurPageNumber);
    inspector.field("pages", _NumPages);
    inspector.field("page size", _PageSize);
    inspector.field("scroll speed", _ScrollSpeed);
    inspector.field("sensitivity", _Sensitivity);
    inspector.field("target position", mvTargetPosition);
    engine::describeReference(inspector, "camera", _CameraTransform);
}

}  // namespace framework
