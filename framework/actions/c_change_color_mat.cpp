#include "framework/actions/c_change_color_mat.h"

namespace framework {

void CChangeColorMat::actionWith(engine::MaterialRef pMaterial, engine::Color pEndColor, float pDuration) {
    _TargetMaterial = std::move(pMaterial);
    _DestinationColor = pEndColor;
    _Duration = pDuration;
}

void CChangeColorMat::runAction() {
    if (!_TargetMaterial) return;
    _StartColor = _TargetMaterial->color();
    if (_Duration <= 0) {
        _TargetMaterial->setColor(_DestinationColor);
        OnActionComplete();
        return;
    }
    mfRate = 1 / _Duration;
    meState = ActionState::ActionRun;
    const engine::Vec4 difference = _DestinationColor - _StartColor;
    mfDistanceMagnitude = glm::length(difference);
    mvNormalized = unitDirection(difference, mfDistanceMagnitude);
    mfCompletion = 0;
    mvColor4d = _StartColor;
}

void CChangeColorMat::setCompletion(float completion) {
    if (!_TargetMaterial) return;
    mvColor4d = pointAt(_StartColor, mvNormalized, mfDistanceMagnitude, completion, _DestinationColor);
    mColor = mvColor4d;
    _TargetMaterial->setColor(mColor);
}

void CChangeColorMat::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    advance(mfCompletion, mfRate, frameStep());
}

}  // namespace framework
