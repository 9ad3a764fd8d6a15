/*
 * Sets the canvas scaler's reference and matched axis from the screen's proportions, at creation
 * and again on each update, through one shared step.
 */
#include "game/screens/oriented_canvas.h"

#include "engine/ui/canvas_scaler.h"

namespace game {

void OrientedCanvas::onCreate() {
    mScaler = sibling<engine::CanvasScaler>();
    apply();
}

void OrientedCanvas::update() { apply(); }

void OrientedCanvas::apply() {
    engine::CanvasScaler* const scaler = mScaler.get();
    if (!scaler) return;
    // A square screen counts as sideways, because upright needs a width strictly below the height.
    if (portrait(engine().screen())) {
        scaler->referenceResolution = {kPortraitReferenceWidth, kLandscapeReference.x};
        scaler->setMatchWidthOrHeight(0);
    } else {
        scaler->referenceResolution = kLandscapeReference;
        scaler->setMatchWidthOrHeight(1);
    }
}

}  // namespace game
