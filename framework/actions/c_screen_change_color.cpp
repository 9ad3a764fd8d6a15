/*
 * Configures an ambient colour tween and records its start colour on each run.
 */
#include "framework/actions/c_screen_change_color.h"

namespace framework {

void CScreenChangeColor::actionWith(engine::Color pEndColor, float pDuration) {
    _DestinationColor = pEndColor;
    _Duration = pDuration;
}

void CScreenChangeColor::runAction() {
    if (!hasTarget()) return;
    TweenAction::runAction();
    // Follows the base run, which reads _StartColor from the light.
    mvColor4d = _StartColor;
}

}  // namespace framework
