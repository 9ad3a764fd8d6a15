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

    // What the game reads. While the inspector withholds the pointer or the keys (they are busy
    // over its overlay), these answer as if nothing were pressed; the position stays true.
    bool pointerPressed(int button) const { return !pointerWithheld_ && rawPointerPressed(button); }
    bool pointerHeld(int button) const { return !pointerWithheld_ && rawPointerHeld(button); }
    bool pointerReleased(int button) const { return !pointerWithheld_ && rawPointerReleased(button); }
    Vec2 pointerPosition() const { return pointer_; }
    // Fingers on the touch screen now; the first of them is the primary pointer.
    int fingersDown() const { return fingersDown_; }

    Vec3 acceleration() const { return acceleration_; }

    bool keyHeld(std::string_view name) const { return !keysWithheld_ && rawKeyHeld(name); }
    bool keyPressed(std::string_view name) const { return !keysWithheld_ && rawKeyPressed(name); }
    bool keyReleased(std::string_view name) const { return !keysWithheld_ && rawKeyReleased(name); }
    // The text typed this frame (UTF-8), for whoever edits text.
    const std::string& typedText() const { return typedText_; }

    // The input as it came, withheld or not: for the inspector, which takes what it withholds.
    bool rawPointerPressed(int button) const { return valid(button) && buttons_[button].pressed; }
    bool rawPointerHeld(int button) const { return valid(button) && buttons_[button].held; }
    bool rawPointerReleased(int button) const { return valid(button) && buttons_[button].released; }
    bool rawKeyHeld(std::string_view name) const { return heldKeys_.contains(name); }
    bool rawKeyPressed(std::string_view name) const { return pressedKeys_.contains(name); }
    bool rawKeyReleased(std::string_view name) const { return releasedKeys_.contains(name); }
    void withhold(bool pointer, bool keys) {
        pointerWithheld_ = pointer;
        keysWithheld_ = keys;
    }
    bool pointerWithheld() const { return pointerWithheld_; }
    bool keysWithheld() const { return keysWithheld_; }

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
        typedText_.clear();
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
    void setFingersDown(int count) { fingersDown_ = count; }
    void typeText(std::string_view text) { typedText_ += text; }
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
    std::string typedText_;
    int fingersDown_ = 0;
    bool pointerWithheld_ = false;
    bool keysWithheld_ = false;
    std::function<bool(Vec2)> overUi_;
    std::function<bool()> steeringQuery_;
};

}  // namespace engine
