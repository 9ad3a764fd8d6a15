#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Scales a canvas (on the same object) from its reference resolution to the screen. The
// width-or-height match blends, in log space, between following the width (0) and following the
// height (1): the factor is (W/RW)^(1-m) * (H/RH)^m, so a layout keeps its proportions on any aspect.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1280, 720};

    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);

    float scaleFactor(float screenWidth, float screenHeight) const;

private:
    float match_ = 0;
};

}  // namespace engine
