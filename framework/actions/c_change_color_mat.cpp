/*
 * Stores a material colour tween's settings, keeping its own material reference; the colour
 * changes only once the action runs.
 */
#include "framework/actions/c_change_color_mat.h"

namespace framework {

void CChangeColorMat::actionWith(engine::MaterialRef pMaterial, engine::Color pEndColor, float pDuration) {
    _TargetMaterial = std::move(pMaterial);
    _DestinationColor = pEndColor;
    _Duration = pDuration;
}

}  // namespace framework
