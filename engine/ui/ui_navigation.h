#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Input;
class World;

// Keyboard and controller use of the UI: Tab (Shift+Tab) walks the focus through the visible,
// interactable buttons and sliders that nothing covers, in draw order, the arrows (Left and Right
// only while the game does not take them for steering) and the d-pad move it to the nearest one in
// that direction, Enter or A clicks the focused button, Left and Right move a focused slider's
// value instead of the focus, and Escape, the phone's back key or B run the topmost screen's back
// action.
class UiNavigation {
public:
    enum class Command { Next, Previous, Up, Down, Left, Right, Submit, Back };

    // Commands from elsewhere (controller buttons), carried out at the next route().
    void queue(Command command) { queued_.push_back(command); }
    void route(const Input& input, const UiLayout& layout, World& world);

    Button* focused() const { return focused_.get(); }
    Slider* focusedSlider() const { return focusedSlider_.get(); }
    // Gives a button the focus, as a screen does that opens with its main action ready for Enter.
    void focusOn(Button& button);
    void clearFocus();

private:
    void readKeys(const Input& input);
    void collectCandidates(const UiLayout& layout);
    void carryOut(Command command, const UiLayout& layout, World& world);
    struct Candidate;
    void focus(const Candidate* candidate);
    const Candidate* focusedCandidate() const;
    bool nudgeSlider(float direction, World& world);
    void step(int direction);
    void moveTowards(Vec2 direction);
    static void runBackAction(const UiLayout& layout, World& world);

    struct Candidate {
        Button* button;
        Slider* slider;
        Vec2 centre;
        bool is(const Ref<Button>& b, const Ref<Slider>& s) const {
            return (button && button == b.get()) || (slider && slider == s.get());
        }
    };
    std::vector<Command> queued_;
    std::vector<Command> commands_;
    std::vector<Candidate> candidates_;
    Ref<Button> focused_;
    Ref<Slider> focusedSlider_;
};

}  // namespace engine
