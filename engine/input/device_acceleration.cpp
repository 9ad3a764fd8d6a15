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

Vec3 DeviceAcceleration::value() const {
    Vec3 value = reading_;
    if (keys_ != 0.0f)
        value.x = keys_;
    else if (std::abs(stick_) >= kStickDeadZone)
        value.x = stick_;
    return value;
}

}  // namespace engine
