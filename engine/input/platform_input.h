#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/device_acceleration.h"

namespace engine {

class Input;
class Screen;

// Turns the player's SDL events into this frame's input: the mouse and the first finger on a
// touch screen are the primary pointer (left button or finger is button 0, the right button is
// button 1), in pixels of the drawable with the origin at the bottom-left; keys go by their SDL
// names ("Left", "A", "Escape") and typed text as it is typed; a controller's left stick and the accelerometer feed the device
// acceleration, turned for the display's orientation. Events are queued as the window reads them and applied once the input's frame has
// begun, so that none is lost to the start of the frame.
class PlatformInput {
public:
    PlatformInput(Input& input, DeviceAcceleration& acceleration) : input_(input), acceleration_(acceleration) {}

    void queue(const SDL_Event& event) { queued_.push_back(event); }
    void applyQueued(const Screen& screen);
    // SDL's orientation of a display as the acceleration's.
    static DeviceAcceleration::Orientation orientationOf(int sdlOrientation);

private:
    void apply(const SDL_Event& event, const Screen& screen);
    void applyMouseButton(const SDL_MouseButtonEvent& event, const Screen& screen);
    void applyFinger(const SDL_Event& event, const Screen& screen);
    void countFinger(std::uint32_t type, SDL_FingerID finger);
    void applyKey(const SDL_KeyboardEvent& event);
    void applyStick(const SDL_ControllerAxisEvent& event);
    void applyAccelerometer(const SDL_SensorEvent& event);
    void applyDisplayEvent(const SDL_DisplayEvent& event);

    // A position in window coordinates (top-left origin) as drawable pixels from the bottom-left.
    static Vec2 fromWindow(std::uint32_t windowId, int x, int y, const Screen& screen);
    // A touch position (0–1 across the window from the top-left) the same way.
    static Vec2 fromTouch(float x, float y, const Screen& screen);

    Input& input_;
    DeviceAcceleration& acceleration_;
    std::vector<SDL_Event> queued_;
    // The finger that is the primary pointer while it touches; the others only count.
    std::optional<SDL_FingerID> primaryFinger_;
    std::vector<SDL_FingerID> fingers_;
};

}  // namespace engine
