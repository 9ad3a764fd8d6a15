/*
 * Stores an image colour tween's target, end colour and duration; the image keeps its colour until
 * runAction.
 */
#include "framework/actions/c_change_color_gui_texture.h"

namespace framework {

void CChangeColorGUITexture::actionWith(engine::Image& pTexture, engine::Color pEndColor, float pDuration) {
    _TargetTexture = &pTexture;
    _DestinationColor = pEndColor;
    _Duration = pDuration;
}

}  // namespace framework
