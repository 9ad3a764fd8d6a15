#pragma once
#include "engine/core/component.h"
#include "engine/core/inspector.h"
#include "engine/core/math.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace engine {

// A control that runs its click handlers when a press on it is released over it.
// Its look tints an image (the one on the same object unless another is set): the tint multiplies
// the image's own colour at draw time, so code that recolours the image keeps working.
class Button : public Component {
public:
    enum class Look { Normal, Pressed, Disabled, Focused, Hovered };
    struct Tints {
        Color normal{1, 1, 1, 1};
        Color pressed{0.78f, 0.78f, 0.82f, 1};
        Color disabled{0.6f, 0.6f, 0.6f, 0.55f};
        Color focused{1, 1, 1, 1};
        Color hovered{1.14f, 1.14f, 1.18f, 1};  // a mouse over it lifts it a little
    };

    Multicast<> onClick;
    bool interactable = true;
    Tints tints;
    Ref<Image> targetImage;

    void describe(Inspector& inspector) const override {
        inspector.field("interactable", interactable);
        inspector.field("normal tint", tints.normal);
        inspector.field("pressed tint", tints.pressed);
        inspector.field("disabled tint", tints.disabled);
        inspector.field("focused tint", tints.focused);
        const Image* image = targetImage.get();
        inspector.reference("target image", image ? &image->object() : nullptr);
    }

    // Runs the click handlers (the UI module calls this for a real click and for a scripted one).
    void click() {
        if (interactable) onClick.invoke();
    }

    Look look() const {
        if (!interactable) return Look::Disabled;
        if (pressed_) return Look::Pressed;
        if (hovered_) return Look::Hovered;
        if (focused_) return Look::Focused;
        return Look::Normal;
    }
    Color tint() const {
        switch (look()) {
            case Look::Pressed: return tints.pressed;
            case Look::Disabled: return tints.disabled;
            case Look::Focused: return tints.focused;
            case Look::Hovered: return tints.hovered;
            case Look::Normal: break;
        }
        return tints.normal;
    }
    Image* tintedImage() const { return targetImage ? targetImage.get() : sibling<Image>(); }

    // Set by the UI module's pointer and focus handling.
    void setPressedLook(bool pressed) { pressed_ = pressed; }
    void setFocusedLook(bool focused) { focused_ = focused; }
    void setHoveredLook(bool hovered) { hovered_ = hovered; }
    bool focusedLook() const { return focused_; }

private:
    bool pressed_ = false;
    bool focused_ = false;
    bool hovered_ = false;
};

}  // namespace engine
