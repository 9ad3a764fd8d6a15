/*
 * Moves a two-dimensional offset at a steady speed through a list of targets and writes it to the
 * listed materials. Each running frame first decides whether to take the next target, then moves,
 * then writes. Outside a run nothing changes, so the bend holds its last shape.
 */
#include "game/controls/curved_controls.h"

#include <string>

#include "engine/core/inspector_reference.h"
#include "game/managers/game_manager.h"

namespace game {

void CurvedControls::start() {
    mOffsetIndex = 0;
    // An empty list leaves the bend at rest instead of reading past it.
    if (_offsetValues.empty()) return;
    // Starting on the target counts as having arrived, so the first running frame already heads
    // for entry 1.
    mTargetOffset = mCurrentOffset = _offsetValues[0];
    applyOffset();
}

void CurvedControls::update() {
    if (GameManager::instance->_gameState != GameManager::eGameState::RUNNING || _offsetValues.empty()) return;
    advanceTarget();
    // moveTowards stops at the target instead of passing it. At speed 20, a 0.02 s frame moves the
    // offset by at most 0.4.
    mCurrentOffset = engine::Math::moveTowards(mCurrentOffset, mTargetOffset, _changeSpeed * engine().time().deltaTime());
    applyOffset();
}

// Only the branch of the current direction is tried in a frame.
void CurvedControls::advanceTarget() {
    const int last = static_cast<int>(_offsetValues.size()) - 1;
    if (glm::distance(mTargetOffset, mCurrentOffset) >= kArrivalDistance) return;
    if (mGoForward) {
        // Holds for a list of one entry, where the bend simply stays.
        if (mOffsetIndex >= last) return;
        ++mOffsetIndex;
        applyOffset();
        mTargetOffset = _offsetValues[static_cast<std::size_t>(mOffsetIndex)];
        // The direction flips when the last entry is chosen, not when it is reached. With three
        // entries, choosing 2 flips it, and the next arrival chooses 1.
        if (mOffsetIndex == last) mGoForward = false;
    } else {
        if (mOffsetIndex <= 0) return;
        --mOffsetIndex;
        engine().log().write(std::to_string(mOffsetIndex));
        mTargetOffset = _offsetValues[static_cast<std::size_t>(mOffsetIndex)];
        if (mOffsetIndex == 0) mGoForward = true;
    }
}

void CurvedControls::applyOffset() const {
    for (const engine::MaterialRef& material : Mats)
        if (material) material->setVector("_QOffset", engine::Vec4(mCurrentOffset.x, mCurrentOffset.y, 0, 0));
}

void CurvedControls::describe(engine::Inspector& inspector) const {
    inspector.field("materials", static_cast<int>(Mats.size()));
    inspector.field("offsets", static_cast<int>(_offsetValues.size()));
    inspector.field("change speed", _changeSpeed);
    inspector.field("current offset", mCurrentOffset);
    inspector.field("target offset", mTargetOffset);
    inspector.field("offset index", mOffsetIndex);
}

}  // namespace game
