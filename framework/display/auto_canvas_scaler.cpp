#include "framework/display/auto_canvas_scaler.h"

#include <algorithm>

namespace framework {

void AutoCanvasScaler::onCreate() {
    canvasScaler = sibling<engine::CanvasScaler>();
    UpdateMatchWidthOrHeight();
}

void AutoCanvasScaler::update() { UpdateMatchWidthOrHeight(); }

void AutoCanvasScaler::UpdateMatchWidthOrHeight() {
    engine::CanvasScaler* const scaler = canvasScaler.get();
    if (!scaler) return;
    float match = 0;
    if (minMatch != maxMatch) {
        // The screen's aspect answers 1 for a zero height, where W / H would be no number at all.
        const float t = (engine().screen().aspect() - minMatch) / (maxMatch - minMatch);
        match = t < 0 ? 0 : std::min(t, 1.0f);
    }
    scaler->setMatchWidthOrHeight(match);
}

}  // namespace framework
