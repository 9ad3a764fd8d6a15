#pragma once
#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// This frame's input: the primary pointer (the mouse, or the first finger on a touch screen) with
// buttons 0 and 1, its position in pixels with the origin at the bottom-left, the device's
// acceleration in g, and keys by name. Platform events, scripted input and the autopilot all feed
// it through the same operations, so everything downstream sees the same thing.
class Input {
public:
    static constexpr int kButtons = 2;

    bool pointerPressed(int button) const { return valid(button) && buttons_[button].pressed; }
    bool pointerHeld(int button) const { return valid(button) && buttons_[button].held; }
    bool pointerReleased(int button) const { return valid(button) && buttons_[button].released; }
    Vec2 pointerPosition() const { return pointer_; }

    Vec3 acceleration() const { return acceleration_; }

    bool keyHeld(std::string_view name) const { return heldKeys_.contains(name); }
    bool keyPressed(std::string_view name) const { return pressedKeys_.contains(name); }
    bool keyReleased(std::string_view name) const { return releasedKeys_.contains(name); }

    // Whether the pointer is over a UI control; the UI module answers.
    bool pointerOverUi() const { return overUi_ && overUi_(pointer_); }
    void setPointerOverUiQuery(std::function<bool(Vec2)> query) { overUi_ = std::move(query); }

    // While the game steers with the sideways keys (Left, Right, A, D) it takes them, and the UI's
    // focus does not move with them. The game answers when asked, so that the answer holds from the
    // very frame a run starts or stops, whenever in the frame the UI reads the keys.
    bool steeringKeysTaken() const { return steeringQuery_ && steeringQuery_(); }
    void setSteeringKeysQuery(std::function<bool()> query) { steeringQuery_ = std::move(query); }

    // Controls that a script asked to click this frame, by name or path; the UI module takes them.
    const std::vector<std::string>& clickRequests() const { return clickRequests_; }

    // ---- feeding ----
    // Starts a new frame: "this frame" flags are cleared, held state stays.
    void beginFrame() {
        for (Button& button : buttons_) button.pressed = button.released = false;
        pressedKeys_.clear();
        releasedKeys_.clear();
        clickRequests_.clear();
    }
    void pressPointer(int button, Vec2 position) {
        if (!valid(button)) return;
        pointer_ = position;
        if (!buttons_[button].held) buttons_[button].pressed = true;
        buttons_[button].held = true;
    }
    void movePointer(Vec2 position) { pointer_ = position; }
    void releasePointer(int button, Vec2 position) {
        if (!valid(button)) return;
        pointer_ = position;
        if (buttons_[button].held) buttons_[button].released = true;
        buttons_[button].held = false;
    }
    void setAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
    void setKey(std::string_view name, bool down) {
        const std::string key(name);
        if (down) {
            if (heldKeys_.insert(key).second) pressedKeys_.insert(key);
        } else if (heldKeys_.erase(key) > 0) {
            releasedKeys_.insert(key);
        }
    }
    void requestClick(std::string nameOrPath) { clickRequests_.push_back(std::move(nameOrPath)); }

private:
    struct Button {
        bool pressed = false;
        bool held = false;
        bool released = false;
    };
    static bool valid(int button) { return button >= 0 && button < kButtons; }

    std::array<Button, kButtons> buttons_{};
    Vec2 pointer_{0, 0};
    Vec3 acceleration_{0, 0, 0};
    std::set<std::string, std::less<>> heldKeys_;
    std::set<std::string, std::less<>> pressedKeys_;
    std::set<std::string, std::less<>> releasedKeys_;
    std::vector<std::string> clickRequests_;
    std::function<bool(Vec2)> overUi_;
    std::function<bool()> steeringQuery_;
};

}  // namespace engine
