/*
 * Sets up and starts a sprite's colour tween; without a sprite, runAction leaves everything
 * unchanged.
 */
#include "framework/actions/c_change_color.h"

namespace framework {

void CChangeColor::actionWith(std::shared_ptr<Sprite> pTargetObjectSprite, engine::Color pEndColor, float pDuration) {
    _TargetSceneObjectSprite = std::move(pTargetObjectSprite);
    _DestinationColor = pEndColor;
    _Duration = pDuration;
}

void CChangeColor::runAction() {
    if (!hasTarget()) return;
    TweenAction::runAction();
    // Must follow the base call, which reads _StartColor from the sprite.
    mvColor4d = _StartColor;
}

}  // namespace framework
