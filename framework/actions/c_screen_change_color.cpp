#include "framework/actions/c_screen_change_color.h"

namespace framework {

void CScreenChangeColor::actionWith(engine::Color pEndColor, float pDuration) {
    _DestinationColor = pEndColor;
    _Duration = pDuration;
}

void CScreenChangeColor::runAction() {
    const engine::SceneLighting* scene = lighting();
    if (!scene) return;
    _StartColor = scene->ambientColor;
    meState = ActionState::ActionRun;
    mfRate = 1 / _Duration;
    mfMagnitudeDisplacement = 0;
    mvColor4d = _StartColor;
    const engine::Vec4 difference = _DestinationColor - _StartColor;
    mfDistanceMagnitude = glm::length(difference);
    mvNormalized = unitDirection(difference, mfDistanceMagnitude);
}

void CScreenChangeColor::setCompletion(float completion) {
    mfMagnitudeDisplacement = completion;
    mvColor4d = pointAt(_StartColor, mvNormalized, mfDistanceMagnitude, completion, _DestinationColor);
    mColor = mvColor4d;
    if (engine::SceneLighting* scene = lighting()) scene->ambientColor = mColor;
}

void CScreenChangeColor::start() { _SelfUpdate = true; }

void CScreenChangeColor::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    advance(mfMagnitudeDisplacement, mfRate, kFixedStep);
}

}  // namespace framework
