/*
 * Chooses the hint each time the object is enabled, so a steering change made between showings is
 * picked up. Anything stored other than the exact text "Tilt" gives the touch hint.
 */
#include "game/screens/steering_hint.h"

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/managers/stored_keys.h"

namespace game {

void SteeringHint::onEnable() {
    const bool tilt = settings_->getString(StoredKeys::kControls) == "Tilt";
    if (engine::Label* text = _HintText.get()) text->setText(tilt ? kTiltHint : kTouchHint);
}

void SteeringHint::describe(engine::Inspector& inspector) const {
    engine::describeReference(inspector, "hint text", _HintText);
}

}  // namespace game
