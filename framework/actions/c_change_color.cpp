#include "framework/actions/c_change_color.h"

namespace framework {

void CChangeColor::actionWith(std::shared_ptr<Sprite> pTargetObjectSprite, engine::Color pEndColor, float pDuration) {
    _TargetSceneObjectSprite = std::move(pTargetObjectSprite);
    _DestinationColor = pEndColor;
    _Duration = pDuration;
}

void CChangeColor::runAction() {
    if (!_TargetSceneObjectSprite) return;
    _StartColor = _TargetSceneObjectSprite->color();
    meState = ActionState::ActionRun;
    mfRate = 1 / _Duration;
    mfMagnitudeDisplacement = 0;
    mvColor4d = _StartColor;
    const engine::Vec4 difference = _DestinationColor - _StartColor;
    mfDistanceMagnitude = glm::length(difference);
    mvNormalized = unitDirection(difference, mfDistanceMagnitude);
}

void CChangeColor::setCompletion(float completion) {
    mfMagnitudeDisplacement = completion;
    if (!_TargetSceneObjectSprite) return;
    mvColor4d = pointAt(_StartColor, mvNormalized, mfDistanceMagnitude, completion, _DestinationColor);
    mColor = mvColor4d;
    // The sprite marks itself changed, and its manager refreshes the colours of its mesh.
    _TargetSceneObjectSprite->setColor(mColor);
}

void CChangeColor::start() { _SelfUpdate = true; }

void CChangeColor::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    advance(mfMagnitudeDisplacement, mfRate, kFixedStep);
}

}  // namespace framework
