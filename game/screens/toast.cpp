/*
 * Showing a note sets its text, fills the time left and activates the object; updates count down
 * and hide it at zero.
 */
#include "game/screens/toast.h"

#include "engine/core/inspector_reference.h"

namespace game {

void Toast::Show(const std::string& text) {
    if (engine::Label* label = _Text.get()) label->setText(text);
    // Each call restarts the full time: a second note one second into the first stays 1.6 seconds
    // by default, not 0.6.
    mfLeft = _Duration;
    object().setActive(true);
}

void Toast::update() {
    mfLeft -= engine().time().deltaTime();
    if (mfLeft <= 0) object().setActive(false);
}

void Toast::describe(engine::Inspector& inspector) const {
    inspector.field("duration", _Duration);
    inspector.field("time left", mfLeft);
    engine::describeReference(inspector, "text", _Text);
}

}  // namespace game
