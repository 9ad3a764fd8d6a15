#pragma once
#include "framework/gui/post_entry_animation.h"

namespace framework {

// Scales an element's x and y by a curve.
class PostEntryScale : public PostEntryAnimation {
public:
    engine::HermiteCurve _Curve;

    void BeginAnimation() override;
    void PerformAnimation() override;

private:
    engine::Vec3 _Scale{0}, _CurrentScale{0};
};

}  // namespace framework
