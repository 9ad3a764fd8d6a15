/*
 * Replays the queued SDL events into Input and DeviceAcceleration. applyQueued() goes through them
 * in arrival order, apply() picks a handler by event type, and pointer handlers convert positions
 * to drawable pixels before passing them on. The finger state outlives a call, so a touch can go
 * down in one frame and up in a later one. Event types without a case are dropped.
 */
#include "engine/input/platform_input.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/input/device_acceleration.h"
#include "engine/input/input.h"

namespace engine {

namespace {

// Middle and side buttons give nullopt, which makes applyMouseButton() ignore both their press and
// their release.
std::optional<int> pointerButton(std::uint8_t sdlButton) {
    if (sdlButton == SDL_BUTTON_LEFT) return 0;
    if (sdlButton == SDL_BUTTON_RIGHT) return 1;
    return std::nullopt;
}

// A pixel index from a position across `size` pixels, kept on the picture.
float pixelAt(float position, int size) { return std::clamp(position, 0.0f, static_cast<float>(std::max(size - 1, 0))); }

}  // namespace

// Positions are converted with the screen passed here, not with its size when the event was
// queued. Clearing afterwards keeps an event from being applied again next frame.
void PlatformInput::applyQueued(const Screen& screen) {
    for (const SDL_Event& event : queued_) apply(event, screen);
    queued_.clear();
}

void PlatformInput::apply(const SDL_Event& event, const Screen& screen) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            applyMouseButton(event.button, screen);
            break;
        case SDL_MOUSEMOTION:
            // A finger also makes mouse events; the finger's own events stand for it.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input_.movePointer(fromWindow(event.motion.windowID, event.motion.x, event.motion.y, screen));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            applyFinger(event, screen);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            applyKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input_.typeText(event.text.text);
            break;
        case SDL_CONTROLLERAXISMOTION:
            applyStick(event.caxis);
            break;
        case SDL_SENSORUPDATE:
            applyAccelerometer(event.sensor);
            break;
        case SDL_DISPLAYEVENT:
            applyDisplayEvent(event.display);
            break;
        default:
            break;
    }
}

void PlatformInput::applyMouseButton(const SDL_MouseButtonEvent& event, const Screen& screen) {
    const auto button = pointerButton(event.button);
    // Mouse events that SDL makes from a touch are dropped here as well, or one finger would press
    // and release button 0 twice.
    if (!button || event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 at = fromWindow(event.windowID, event.x, event.y, screen);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        input_.pressPointer(*button, at);
    else
        input_.releasePointer(*button, at);
}

void PlatformInput::applyFinger(const SDL_Event& event, const Screen& screen) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Counting comes before the early return below, so fingers that are not the primary pointer
    // still reach the finger count.
    countFinger(event.type, finger.fingerId);
    if (event.type == SDL_FINGERDOWN && !primaryFinger_) primaryFinger_ = finger.fingerId;
    // An empty primaryFinger_ differs from every id. With A down, then B down, A is primary and
    // the count is 2; when A lifts, the count is 1 and B's moves are ignored. B does not take
    // over: the next finger to go down becomes primary.
    if (primaryFinger_ != finger.fingerId) return;
    const Vec2 at = fromTouch(finger.x, finger.y, screen);
    if (event.type == SDL_FINGERDOWN) {
        input_.pressPointer(0, at);
    } else if (event.type == SDL_FINGERMOTION) {
        input_.movePointer(at);
    } else {
        input_.releasePointer(0, at);
        primaryFinger_.reset();
    }
}

// Keeps each id at most once, so a repeated down does not raise the count and an up for an unknown
// finger does not lower it.
void PlatformInput::countFinger(std::uint32_t type, SDL_FingerID finger) {
    const auto known = std::find(fingers_.begin(), fingers_.end(), finger);
    if (type == SDL_FINGERDOWN && known == fingers_.end()) fingers_.push_back(finger);
    if (type == SDL_FINGERUP && known != fingers_.end()) fingers_.erase(known);
    input_.setFingersDown(static_cast<int>(fingers_.size()));
}

void PlatformInput::applyKey(const SDL_KeyboardEvent& event) {
    const char* name = SDL_GetKeyName(event.keysym.sym);
    // SDL gives an empty name for a key it cannot name, and such keys are skipped. Auto-repeat
    // arrives as further SDL_KEYDOWN events, and these are passed on too.
    if (name && *name) input_.setKey(name, event.type == SDL_KEYDOWN);
}

void PlatformInput::applyStick(const SDL_ControllerAxisEvent& event) {
    // Axis values run from -32768 to 32767, so full left divides to just under -1 and needs the
    // clamp; 16384 gives about 0.5.
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX)
        acceleration_.setStick(std::clamp(static_cast<float>(event.value) / 32767.0f, -1.0f, 1.0f));
}

// SDL reports m/s² as the sensor measures it (lying face up: +1 g on z); the game reads the
// acceleration in g the other way round (lying face up: z = -1, tilted to the right: x > 0).
void PlatformInput::applyAccelerometer(const SDL_SensorEvent& event) {
    // One negative factor both converts the unit and flips the direction: 9.80665 on z becomes -1.
    const float toG = -1.0f / SDL_STANDARD_GRAVITY;
    acceleration_.setReading(Vec3(event.data[0], event.data[1], event.data[2]) * toG);
}

void PlatformInput::applyDisplayEvent(const SDL_DisplayEvent& event) {
    if (event.event == SDL_DISPLAYEVENT_ORIENTATION) acceleration_.setOrientation(orientationOf(event.data1));
}

// SDL's landscape is "right side up": the phone's right edge on top, its top to the left.
DeviceAcceleration::Orientation PlatformInput::orientationOf(int sdlOrientation) {
    using Orientation = DeviceAcceleration::Orientation;
    switch (sdlOrientation) {
        case SDL_ORIENTATION_PORTRAIT: return Orientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::PortraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE: return Orientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::LandscapeRight;
        default: return Orientation::Unknown;
    }
}

Vec2 PlatformInput::fromWindow(std::uint32_t windowId, int x, int y, const Screen& screen) {
    // On a high-density display the drawable has more pixels than the window has points.
    int windowWidth = screen.width();
    // Starting from the screen's own size gives a scale of 1 when the window id is no longer
    // known.
    int windowHeight = screen.height();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const float scaleX = windowWidth > 0 ? static_cast<float>(screen.width()) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(screen.height()) / static_cast<float>(windowHeight) : 1.0f;
    // With a 400x300 window on an 800x600 drawable, a click at (10, 20) scales to 20 across and 40
    // from the top, and ends as (20, 559). The clamp after the flip also keeps y at 0 when the
    // screen height is 0.
    const float fromTop = pixelAt(static_cast<float>(y) * scaleY, screen.height());
    return {pixelAt(static_cast<float>(x) * scaleX, screen.width()),
            pixelAt(static_cast<float>(screen.height() - 1) - fromTop, screen.height())};
}

// Scales by size minus one so that 1.0 lands on the last pixel, not one past it. On 800x600, (0.5,
// 0.25) becomes (399.5, 449.25); fractions are kept.
Vec2 PlatformInput::fromTouch(float x, float y, const Screen& screen) {
    const float right = static_cast<float>(screen.width() - 1);
    const float top = static_cast<float>(screen.height() - 1);
    return {pixelAt(x * right, screen.width()), pixelAt((1.0f - y) * top, screen.height())};
}

}  // namespace engine
