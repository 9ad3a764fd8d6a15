#pragma once
#include "engine/core/core.h"
#include "engine/ui/canvas_scaler.h"

namespace framework {

// Blends the canvas scaler on its object between matching the width and matching the height by
// the screen's aspect: at `minMatch` or narrower the width counts, at `maxMatch` or wider the
// height, linearly in between. It follows the screen every frame, so rotation and resizing keep
// a screen's proportions.
class AutoCanvasScaler : public engine::Component {
public:
    AutoCanvasScaler() = default;
    // For a scene that wants another aspect range than the usual 3:2 to 2:1.
    AutoCanvasScaler(float pMinMatch, float pMaxMatch) : minMatch(pMinMatch), maxMatch(pMaxMatch) {}

protected:
    void onCreate() override;
    void update() override;

private:
    void UpdateMatchWidthOrHeight();

    float minMatch = 1.5f;
    float maxMatch = 2.0f;
    engine::Ref<engine::CanvasScaler> canvasScaler;
};

}  // namespace framework
