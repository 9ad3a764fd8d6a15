#include "game/effects/speed_streaks.h"

#include <algorithm>
#include <cmath>

namespace game {

float SpeedStreaks::shareAt(float speed) const {
    return _fullSpeed > 0 ? engine::Math::clamp01(speed / _fullSpeed) : 0.0f;
}

// The lines stand still in the world while the camera flies through them: each comes nearer by
// the distance flown and goes back to the far end once it has passed.
void SpeedStreaks::update() {
    const float deltaTime = engine().time().deltaTime();
    if (deltaTime <= 0) return;
    const float speed = _flyer->isKinematic() ? 0.0f : _flyer->velocity().z;
    const float share = shareAt(speed);
    const float flown = speed * deltaTime;

    engine::Color colour = _material->color();
    colour.w = _brightest * share;
    _material->setColor(colour);
    const float span = _farthest - _nearest;
    for (const engine::Ref<engine::SceneObject>& streak : _streaks) {
        engine::Transform& line = streak->transform();
        engine::Vec3 at = line.localPosition();
        const float wrapped = std::fmod(at.z - flown - _nearest, span);
        at.z = _nearest + (wrapped < 0 ? wrapped + span : wrapped);
        line.setLocalPosition(at);
        line.setLocalScale({1, 1, std::max(_longest * share, 0.01f)});
    }
}

}  // namespace game
