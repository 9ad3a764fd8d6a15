#include "game/effects/camera_shake.h"

#include <cmath>

#include "engine/core/inspector_reference.h"

namespace game {

void CameraShake::Shake() {
    if (!shaking()) mvRest = transform().localPosition();
    mfElapsed = 0;
}

void CameraShake::update() {
    if (!shaking()) return;
    mfElapsed += engine().time().deltaTime();
    if (!shaking()) {
        transform().setLocalPosition(mvRest);
        return;
    }
    const float fade = 1 - mfElapsed / _Duration;
    const float phase = 2 * 3.14159265f * _Frequency * mfElapsed;
    // Two frequencies that do not line up, so the wobble reads as a jolt rather than a swing.
    const engine::Vec3 push{std::sin(phase), std::sin(phase * 1.37f + 1.1f) * 0.7f, 0};
    transform().setLocalPosition(mvRest + push * (_Amplitude * fade * fade));
}

void CameraShake::describe(engine::Inspector& inspector) const {
    inspector.field("duration", _Duration);
    inspector.field("amplitude", _Amplitude);
    inspector.field("frequency", _Frequency);
    inspector.field("shaking", shaking());
}

}  // namespace game
