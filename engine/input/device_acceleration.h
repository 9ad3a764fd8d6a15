#pragma once
#include "engine/core/math.h"

namespace engine {

class Input;

// The device's acceleration in g as the game reads it, from whatever source there is: the
// accelerometer's (or a script's) reading, and on desktop, in its place sideways, the arrow keys
// or A/D, which tilt x smoothly to -1 (left) or +1 (right) and back to level when released, or a
// game controller's left stick, which gives x directly. Keys win over the stick; when neither is
// in use the reading stands.
//
// The sensor measures along the device's own axes, which stay put when the display turns with the
// phone; the reading is turned into the display's axes, so that tilting towards the player's right
// reads x > 0 however the phone is held.
class DeviceAcceleration {
public:
    // How the display stands on the device. Unknown (a desktop) takes the reading as it comes.
    enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    // How fast the keys tilt, in g per second: from level to full tilt in a quarter of a second.
    static constexpr float kKeyTiltPerSecond = 4.0f;
    // A stick closer to the centre than this counts as let go (sticks rarely rest at exactly 0).
    static constexpr float kStickDeadZone = 0.15f;

    // A reading along the device's axes, in g.
    void setReading(Vec3 reading) { reading_ = reading; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    Orientation orientation() const { return orientation_; }
    // The stick's sideways position, -1 (left) to +1 (right).
    void setStick(float x) { stick_ = x; }
    // Moves the key tilt towards what the keys held in this frame ask for.
    void update(const Input& input, float deltaTime);

    Vec3 value() const;

private:
    Vec3 readingOnDisplay() const;

    Vec3 reading_{0, 0, 0};
    Orientation orientation_ = Orientation::Unknown;
    float keys_ = 0.0f;
    float stick_ = 0.0f;
};

}  // namespace engine
