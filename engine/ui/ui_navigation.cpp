/*
 * Moves a focus among buttons and sliders by command, and lets commands click, adjust or go back.
 * Each route() merges the queued commands with this frame's keys, gathers the reachable controls
 * from the layout, drops a focus that is no longer among them, then carries the commands out in
 * order. At most one of the focused button and the focused slider is set, and focus() changes both
 * together with their looks.
 */
#include "engine/ui/ui_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/back_action.h"
#include "engine/ui/pointer_router.h"

namespace engine {

// The order of these checks is the order of execution: with Tab and Return pressed in the same
// frame, the focus moves first and the newly focused button is clicked.
void UiNavigation::readKeys(const Input& input) {
    const bool shift = input.keyHeld("Left Shift") || input.keyHeld("Right Shift");
    if (input.keyPressed("Tab")) commands_.push_back(shift ? Command::Previous : Command::Next);
    if (input.keyPressed("Up")) commands_.push_back(Command::Up);
    if (input.keyPressed("Down")) commands_.push_back(Command::Down);
    if (!input.steeringKeysTaken()) {
        if (input.keyPressed("Left")) commands_.push_back(Command::Left);
        if (input.keyPressed("Right")) commands_.push_back(Command::Right);
    }
    if (input.keyPressed("Return") || input.keyPressed("Keypad Enter")) commands_.push_back(Command::Submit);
    if (input.keyPressed("Escape") || input.keyPressed("AC Back")) commands_.push_back(Command::Back);
}

void UiNavigation::route(const Input& input, const UiLayout& layout, World& world) {
    commands_.clear();
    // Takes over what was queued and leaves queued_ empty, so a command is carried out once. The
    // keys are then added behind the queued commands.
    commands_.swap(queued_);
    readKeys(input);
    collectCandidates(layout);
    // Must follow collectCandidates(), since the test is against the fresh list. A focused control
    // that got disabled, hidden or covered loses its focus before any command can act on it.
    if ((focused_ || focusedSlider_) && !focusedCandidate()) clearFocus();
    for (const Command command : commands_) carryOut(command, layout, world);
}

// Only buttons a tap on their centre would reach: those under a pop-up's backdrop or another
// screen stay out of the focus' way, as they are out of the pointer's.
void UiNavigation::collectCandidates(const UiLayout& layout) {
    candidates_.clear();
    for (const UiElement& element : layout.elements()) {
        Button* button = element.object->component<Button>();
        Slider* slider = element.object->component<Slider>();
        if (button && (!button->enabled() || !button->interactable)) button = nullptr;
        if (slider && !slider->enabled()) slider = nullptr;
        if (!button && !slider) continue;
        const Rect& r = element.rect;
        const Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        // Asks the pointer's own hit test, so both ways of input agree on what is reachable. If a
        // backdrop covers the centre, the control found there is a different one or none, and this
        // one is left out.
        const PointerRouter::Control reached = PointerRouter::controlAt(layout, centre);
        if (button && reached.button == button) candidates_.push_back({button, nullptr, centre});
        else if (slider && reached.slider == slider) candidates_.push_back({nullptr, slider, centre});
    }
}

void UiNavigation::carryOut(Command command, const UiLayout& layout, World& world) {
    switch (command) {
        case Command::Next: step(+1); break;
        case Command::Previous: step(-1); break;
        case Command::Up: moveTowards({0, 1}); break;
        case Command::Down: moveTowards({0, -1}); break;
        case Command::Left:
            if (!nudgeSlider(-1, world)) moveTowards({-1, 0});
            break;
        case Command::Right:
            if (!nudgeSlider(+1, world)) moveTowards({1, 0});
            break;
        case Command::Submit:
            // With a slider or nothing focused, Submit does nothing.
            if (Button* button = focused_.get()) world.guard(*button, "click", [button] { button->click(); });
            break;
        case Command::Back: runBackAction(layout, world); break;
    }
}

void UiNavigation::focus(const Candidate* candidate) {
    // The old looks go off before the handles are overwritten, and the new look goes on last, so
    // focusing the same control again leaves it lit.
    if (Button* previous = focused_.get()) previous->setFocusedLook(false);
    if (Slider* previous = focusedSlider_.get()) previous->setFocusedLook(false);
    focused_ = candidate ? candidate->button : nullptr;
    focusedSlider_ = candidate ? candidate->slider : nullptr;
    if (Button* button = focused_.get()) button->setFocusedLook(true);
    if (Slider* slider = focusedSlider_.get()) slider->setFocusedLook(true);
}

void UiNavigation::focusOn(Button& button) {
    // The centre stays empty because focus() does not read it; movement takes positions from
    // candidates_. If the button is not a candidate at the next route(), the focus is dropped
    // there.
    const Candidate chosen{&button, nullptr, {}};
    focus(&chosen);
}

void UiNavigation::clearFocus() { focus(nullptr); }

const UiNavigation::Candidate* UiNavigation::focusedCandidate() const {
    const auto at = std::find_if(candidates_.begin(), candidates_.end(),
                                 [&](const Candidate& c) { return c.is(focused_, focusedSlider_); });
    return at == candidates_.end() ? nullptr : &*at;
}

// Left and Right move a focused slider's value by its key step; the focus stays on it.
bool UiNavigation::nudgeSlider(float direction, World& world) {
    // The result tells carryOut() whether the key was used up. It is true for a focused slider
    // even if its value cannot go further, so Left and Right never move the focus off a slider.
    Slider* slider = focusedSlider_.get();
    if (!slider) return false;
    world.guard(*slider, "value changed",
                [&] { slider->setNormalizedValue(slider->normalizedValue() + direction * slider->keyStep); });
    return true;
}

void UiNavigation::step(int direction) {
    if (candidates_.empty()) return;
    const auto count = static_cast<int>(candidates_.size());
    const Candidate* at = focusedCandidate();
    if (!at) {
        // Without a focus, Next enters at the first control in draw order and Previous at the
        // last.
        focus(direction > 0 ? &candidates_.front() : &candidates_.back());
        return;
    }
    const int index = static_cast<int>(at - candidates_.data());
    // Adding count keeps the remainder from going negative: with 3 candidates, stepping back from
    // index 0 gives (0 - 1 + 3) % 3 = 2, and stepping on from 2 gives 6 % 3... which is 0 again.
    focus(&candidates_[static_cast<std::size_t>((index + direction + count) % count)]);
}

void UiNavigation::moveTowards(Vec2 direction) {
    const Candidate* at = focusedCandidate();
    if (!at) {
        if (!candidates_.empty()) focus(&candidates_.front());
        return;
    }
    // The nearest button ahead, preferring those straight ahead over those off to the side.
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& candidate : candidates_) {
        const Vec2 offset = candidate.centre - at->centre;
        const float ahead = glm::dot(offset, direction);
        // Controls behind, level with or at most one pixel ahead of the focused one are no targets
        // for this direction.
        if (&candidate == at || ahead <= 1) continue;
        // The cross product with a unit direction gives the sideways distance. Going right, a
        // control at offset (100, 0) scores 100 and one at (40, 40) scores 40 + 2 * 40 = 120, so
        // the farther one straight ahead wins.
        const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        if (const float score = ahead + 2 * aside; score < bestScore) {
            bestScore = score;
            best = &candidate;
        }
    }
    // Nothing ahead leaves the focus where it is; unlike step(), this does not wrap round.
    if (best) focus(best);
}

void UiNavigation::runBackAction(const UiLayout& layout, World& world) {
    const auto& elements = layout.elements();
    // Searches from the top of the draw order and stops at the first enabled action, so one Back
    // closes over a single layer and leaves those beneath alone.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        BackAction* back = element->object->component<BackAction>();
        if (!back || !back->enabled()) continue;
        world.guard(*back, "back", [back] { back->onBack.invoke(); });
        return;
    }
}

}  // namespace engine
