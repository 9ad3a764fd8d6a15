#pragma once
#include <functional>

#include "engine/ui/label.h"
#include "framework/gui/post_entry_animation.h"

namespace framework {

// Counts a label's number one unit per change step towards a final value, then reports.
class PostEntryCountUp : public PostEntryAnimation {
public:
    using CountCompleted = std::function<void()>;
    CountCompleted _CallBack;
    float _ChangeDuration = 0.02f;
    int _FinalValue = 0;

    void BeginAnimation() override;
    void PerformAnimation() override;
    void AnimationCompleted() override;
    void PauseCount() { mAnimationActive = false; }
    void ResumeCount() { mAnimationActive = true; }
    int currentValue() const { return _CurrentValue; }

protected:
    void update() override;

private:
    engine::Ref<engine::Label> mGUIText;
    float mfCount = 0;
    int _CurrentValue = 0;
};

}  // namespace framework
