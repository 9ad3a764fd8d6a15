#include "game/screens/screen_entrance.h"

#include <algorithm>

namespace game {

void ScreenEntrance::onEnable() {
    mfElapsed = 0;
    apply(0);
}

void ScreenEntrance::update() {
    if (!entering()) return;
    mfElapsed += engine().time().deltaTime();
    apply(std::min(mfElapsed / _Duration, 1.0f));
}

// Cubic ease-out: quick at first, settling gently on the final place.
void ScreenEntrance::apply(float progress) {
    const float remaining = 1 - progress;
    const float eased = 1 - remaining * remaining * remaining;
    const float scale = _StartScale + (1 - _StartScale) * eased;
    transform().setLocalScale(engine::Vec3(scale, scale, 1));
    transform().setLocalPosition(engine::Vec3(0, -_Rise * (1 - eased), 0));
}

}  // namespace game
