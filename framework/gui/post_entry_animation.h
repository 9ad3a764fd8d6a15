#pragma once
#include "engine/core/core.h"

namespace framework {

// Small self-driven effects for GUI elements after their screen came in. The base owns the clock:
// while active, the curve time advances by rate × step each frame and wraps from 2 back into
// [0, 1), so an effect repeats every two durations until it is stopped.
class PostEntryAnimation : public engine::Component {
public:
    float _Duration = 1;
    bool _FrameRateDependant = false;

    virtual void BeginAnimation();
    virtual void StopAnimation() { mAnimationActive = false; }
    virtual void AnimationCompleted() {}
    virtual void PerformAnimation() {}

    bool active() const { return mAnimationActive; }
    float curveTime() const { return mfTime; }

protected:
    void update() override;
    float step() const { return _FrameRateDependant ? engine().time().deltaTime() : 0.02f; }

    float mfTime = 0;
    int miTime = 0;
    bool mAnimationActive = false;
    float mfRate = 1;
};

}  // namespace framework
