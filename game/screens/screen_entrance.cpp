/*
 * Drives the object's scale and local position from the time since it was enabled. Enabling resets
 * the clock and applies the starting pose; updates then advance it until the duration is reached
 * and leave the transform alone afterwards.
 */
#include "game/screens/screen_entrance.h"

#include <algorithm>

#include "engine/core/inspector_reference.h"

namespace game {

void ScreenEntrance::onEnable() {
    mfElapsed = 0;
    apply(0);
}

void ScreenEntrance::update() {
    if (!entering()) return;
    mfElapsed += engine().time().deltaTime();
    // The clamp makes the last step land exactly on full size, even when a long frame overshoots
    // the duration.
    apply(std::min(mfElapsed / _Duration, 1.0f));
}

// Cubic ease-out: quick at first, settling gently on the final place.
void ScreenEntrance::apply(float progress) {
    const float remaining = 1 - progress;
    // At half progress this is 1 - 0.125 = 0.875, so the default settings give a scale of 0.9875
    // and a position 4.5 below the end.
    const float eased = 1 - remaining * remaining * remaining;
    const float scale = _StartScale + (1 - _StartScale) * eased;
    transform().setLocalScale(engine::Vec3(scale, scale, 1));
    // The movement ends at local position zero, so an object placed elsewhere under its parent
    // would be pulled to the origin.
    transform().setLocalPosition(engine::Vec3(0, -_Rise * (1 - eased), 0));
}

void ScreenEntrance::describe(engine::Inspector& inspector) const {
    inspector.field("duration", _Duration);
    inspector.field("start scale", _StartScale);
    inspector.field("rise", _Rise);
    inspector.field("elapsed", mfElapsed);
}

}  // namespace game
