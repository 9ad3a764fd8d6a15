#include "framework/actions/c_change_color_gui_texture.h"

namespace framework {

void CChangeColorGUITexture::actionWith(engine::Image& pTexture, engine::Color pEndColor, float pDuration) {
    _TargetTexture = &pTexture;
    _DestinationColor = pEndColor;
    _Duration = pDuration;
}

void CChangeColorGUITexture::runAction() {
    engine::Image* image = _TargetTexture.get();
    if (!image) return;
    _StartColor = image->color();
    if (_Duration <= 0) {
        image->setColor(_DestinationColor);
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

// No distance test, unlike the transform actions: a colour that has nowhere to go is written
// as the start colour each frame.
void CChangeColorGUITexture::setCompletion(float completion) {
    mvColor4d = pointAt(_StartColor, mvNormalized, mfDistanceMagnitude, completion, _DestinationColor);
    mColor = mvColor4d;
    _TargetTexture->setColor(mColor);
}

void CChangeColorGUITexture::update() {
    if (!_SelfUpdate || meState != ActionState::ActionRun) return;
    advance(mfCompletion, mfRate, frameStep());
}

}  // namespace framework
