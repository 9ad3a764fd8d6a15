#pragma once
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Input;
class World;

// Gives the primary pointer's press to the topmost control under it: a button clicks when the
// press is released over it, a slider follows the pointer from the press until the release.
// Whatever catches the pointer above a control (a panel, another control) keeps the press from it.
// A pointer that moves with no button held is a mouse: the button under it shows its hover look
// until the pointer leaves it or presses. A finger only moves while it touches, so it leaves none.
class PointerRouter {
public:
    void route(const Input& input, const UiLayout& layout, World& world);
    // Drops a press in progress (its button shows its normal look again).
    void cancel();

    // The control that would take a press at a position: the first button or slider at or above
    // the topmost element there, within its canvas.
    struct Control {
        Button* button = nullptr;
        Slider* slider = nullptr;
    };
    static Control controlAt(const UiLayout& layout, Vec2 position);

private:
    void press(const UiLayout& layout, Vec2 position);
    void drag(const UiLayout& layout, Vec2 position, World& world);
    void followPressedButton(const Input& input, const UiLayout& layout, World& world);
    void hover(const Input& input, const UiLayout& layout);
    void setHovered(Button* button);

    Ref<Button> pressed_;
    Ref<Slider> dragged_;
    Ref<Button> hovered_;
    Vec2 lastPosition_{-1, -1};
};

}  // namespace engine
