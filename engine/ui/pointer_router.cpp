/*
 * Turns the state of pointer 0 into button clicks, slider drags and hover looks. A press picks the
 * control under the pointer, and the later steps of route act on that control until the release,
 * wherever the pointer goes. Hover comes last and is off while a press is under way. pressed_,
 * dragged_ and hovered_ carry this state from frame to frame and are tested before use.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine {

PointerRouter::Control PointerRouter::controlAt(const UiLayout& layout, Vec2 position) {
    const UiElement* top = layout.topmostAt(position);
    if (!top) return {};
    // Climbs from the topmost element, so a press on a label inside a button reaches the button. A
    // button that is not interactable is still the answer and hides controls further up; press and
    // hover turn it down. The canvas object is itself looked at before the climb ends.
    for (SceneObject* object = top->object; object; object = object->parent()) {
        if (Button* button = object->component<Button>(); button && button->enabled()) return {button, nullptr};
        if (Slider* slider = object->component<Slider>(); slider && slider->enabled()) return {nullptr, slider};
        if (object->component<Canvas>()) break;
    }
    return {};
}

void PointerRouter::route(const Input& input, const UiLayout& layout, World& world) {
    const Vec2 position = input.pointerPosition();
    if (input.pointerPressed(0)) press(layout, position);
    // The release frame still drags, so the slider ends where the pointer was let go; this is why
    // dragged_ is cleared only further down.
    if (dragged_ && (input.pointerHeld(0) || input.pointerReleased(0))) drag(layout, position, world);
    if (pressed_) followPressedButton(input, layout, world);
    if (!input.pointerHeld(0)) dragged_.reset();
    hover(input, layout);
}

void PointerRouter::hover(const Input& input, const UiLayout& layout) {
    const Vec2 position = input.pointerPosition();
    const bool moved = position != lastPosition_;
    lastPosition_ = position;
    // The release frame counts as busy too, so the hover look comes back with the next movement,
    // not with the release itself.
    if (input.pointerHeld(0) || input.pointerPressed(0) || input.pointerReleased(0)) {
        setHovered(nullptr);
        return;
    }
    Button* under = controlAt(layout, position).button;
    if (under && !under->interactable) under = nullptr;
    // Only a moving pointer takes the hover to a new button; one that stays keeps it while it is there.
    if (moved || under != hovered_.get()) setHovered(moved ? under : nullptr);
}

void PointerRouter::setHovered(Button* button) {
    if (button == hovered_.get()) return;
    if (Button* previous = hovered_.get()) previous->setHoveredLook(false);
    hovered_ = button;
    if (button) button->setHoveredLook(true);
}

void PointerRouter::press(const UiLayout& layout, Vec2 position) {
    cancel();
    const Control control = controlAt(layout, position);
    if (control.button && control.button->interactable) {
        pressed_ = control.button;
        pressed_->setPressedLook(true);
    }
    if (control.slider) dragged_ = control.slider;
}

void PointerRouter::drag(const UiLayout& layout, Vec2 position, World& world) {
    Slider& slider = *dragged_;
    const UiElement* track = layout.find(slider.object());
    // A width of zero would also make the division below meaningless.
    if (!track || track->rect.width <= 0) {  // hidden while dragged
        dragged_.reset();
        return;
    }
    // A track starting at x 100 and 200 wide gives 0.25 for a pointer at 150. Beyond the ends t
    // falls below 0 or rises above 1; it is handed on unclamped.
    const float t = (position.x - track->rect.x) / track->rect.width;
    world.guard(slider, "value changed", [&] { slider.setNormalizedValue(t); });
}

void PointerRouter::followPressedButton(const Input& input, const UiLayout& layout, World& world) {
    Button& button = *pressed_;
    if (!layout.find(button.object()) || !button.interactable) {  // hidden or disabled while pressed
        cancel();
        return;
    }
    // Looked up afresh each frame: sliding off the button drops the pressed look, sliding back
    // restores it, and an element lying over the button counts as off.
    const bool over = controlAt(layout, input.pointerPosition()).button == &button;
    button.setPressedLook(over && input.pointerHeld(0));
    if (!input.pointerReleased(0)) return;
    // The press is cleared before the click runs, and `button` is not touched afterwards, so the
    // click may hide or remove its own button.
    pressed_.reset();
    button.setPressedLook(false);
    if (over) world.guard(button, "click", [&button] { button.click(); });
}

// Ends a press or drag without a click or a value change; the hover is left as it is.
void PointerRouter::cancel() {
    if (Button* button = pressed_.get()) button->setPressedLook(false);
    pressed_.reset();
    dragged_.reset();
}

}  // namespace engine
