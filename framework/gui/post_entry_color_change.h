#pragma once
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/gui/post_entry_animation.h"

namespace framework {

// Fades an image (or else a label) from its colour to an end colour along a curve.
class PostEntryColorChange : public PostEntryAnimation {
public:
    engine::HermiteCurve _Curve;
    engine::Color _EndColor{1, 1, 1, 1};

    void BeginAnimation() override;
    void PerformAnimation() override;

private:
    engine::Vec4 mV4StartColor{0}, mV4EndColor{0}, mV4ColorDifference{0}, mV4CurrentColor{0};
    engine::Ref<engine::Image> mGUITexture;
    engine::Ref<engine::Label> mGUIText;
    engine::Color mCurrentColor{0};
};

}  // namespace framework
