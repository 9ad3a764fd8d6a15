#include "engine/input/device_acceleration.h"

#include <cmath>

#include "engine/input/input.h"

namespace engine {

void DeviceAcceleration::update(const Input& input, float deltaTime) {
    const bool left = input.keyHeld("Left") || input.keyHeld("A");
    const bool right = input.keyHeld("Right") || input.keyHeld("D");
    const float target = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    keys_ = Math::moveTowards(keys_, target, kKeyTiltPerSecond * deltaTime);
}

// Landscape-left is the phone turned a quarter counterclockwise from portrait: its top points to
// the player's left, so the display's right is the device's bottom (-y) and its top the device's
// right (+x). Landscape-right is the other way round.
Vec3 DeviceAcceleration::readingOnDisplay() const {
    const Vec3 r = reading_;
    switch (orientation_) {
        case Orientation::Unknown:
        case Orientation::Portrait: return r;
        case Orientation::PortraitUpsideDown: return {-r.x, -r.y, r.z};
        case Orientation::LandscapeLeft: return {-r.y, r.x, r.z};
        case Orientation::LandscapeRight: return {r.y, -r.x, r.z};
    }
    return r;
}

Vec3 DeviceAcceleration::value() const {
    Vec3 value = readingOnDisplay();
    if (keys_ != 0.0f)
        value.x = keys_;
    else if (std::abs(stick_) >= kStickDeadZone)
        value.x = stick_;
    return value;
}

}  // namespace engine
