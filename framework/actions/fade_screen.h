#pragma once
#include <functional>

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace framework {

// A fade that runs by itself from the moment it starts: it changes the colour of the UI image on
// its own scene object from the image's colour to _EndColor along _Curve, and once _Duration has
// passed destroys its own scene object (the image with it) and calls _CallBack. It runs once; there
// is no pause, restart or parent. The object must carry an image, and _Curve must be given.
class FadeScreen : public engine::Component {
public:
    using FadeCompleteCallback = std::function<void()>;

    // Called once the fade has finished, after the destroy has been requested.
    FadeCompleteCallback _CallBack;
    // Maps the progress 0..1 to the fraction of the colour change, unclamped.
    engine::HermiteCurve _Curve;
    engine::Color _EndColor{1, 1, 1, 1};
    float _Duration = 1;
    // True: time advances by the frame time; false: by a fixed 0.02 a frame.
    bool _FrameRateDependant = false;

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void update() override;

private:
    static constexpr float kFixedStep = 0.02f;

    void finish();
    void showColorAt(float progress);

    engine::Vec4 mV4StartColor{0};
    engine::Vec4 mV4EndColor{0};
    engine::Vec4 mV4ColorDifference{0};
    engine::Vec4 mV4CurrentColor{0};
    engine::Ref<engine::Image> mGUITexture;
    engine::Color mCurrentColor{0};
    float mfRate = 1;
    float mfTime = 0;
    bool mAnimationActive = false;
};

}  // namespace framework
