#pragma once
#include "framework/gui/post_entry_animation.h"

namespace framework {

// Moves an element along a curve; the vertical distance follows the screen's aspect.
class PostEntryMove : public PostEntryAnimation {
public:
    engine::HermiteCurve _Curve;
    engine::Vec3 _MoveDifference{0, 0, 0};

    void BeginAnimation() override;
    void PerformAnimation() override;

private:
    engine::Vec3 _StartPos{0}, _CurrentPosition{0};
    float mfDefaultResolution = 0.75f;  // the reference width-to-height ratio, 3 : 4
    float mfCurrentResolution = 0;
    float mfResMultiplier = 1;
};

}  // namespace framework
