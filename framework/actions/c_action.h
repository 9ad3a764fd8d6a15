#pragma once
#include <functional>

#include "engine/core/core.h"
#include "framework/actions/action_state.h"

namespace framework {

// The base of every timed action: a component that, once started with runAction, changes its
// target over _Duration seconds and then reports its completion. Composite and eased actions
// install internalAnimationCallBack on the actions they own; a completing action sets its state to
// ActionComplete first and tells that callback second, synchronously, so completions nest.
class CAction : public engine::Component {
public:
    using internalCallBack = std::function<void(CAction& completed)>;

    // Installed by the owning composite or eased action; told when this action completes.
    internalCallBack internalAnimationCallBack;
    float _Duration = 1;
    // False: the owner drives this action through setCompletion instead of the frame advance.
    bool _SelfUpdate = true;
    // True: advance by the frame time; false: by a fixed 0.02 a frame, so a second lasts 50 frames.
    bool _FrameRateDependant = false;

    // Starts the action, or restarts it from the current values of its target.
    virtual void runAction() {}
    virtual void pauseAction();
    virtual void resumeAction();
    // Puts the target where progress `completion` belongs: 0 at the start values, 1 at the
    // destination, beyond either end along the same interpolation.
    virtual void setCompletion(float /*completion*/) {}
    // A child owned by this action reports that `action` has completed.
    virtual void OnInternalCallBack(CAction& /*action*/) {}
    virtual void OnActionComplete();

    ActionState state() const { return meState; }

    void describe(engine::Inspector& inspector) const override;

protected:
    // The fixed frame step: fifty single-precision additions of it stay just below 1.
    static constexpr float kFixedStep = 0.02f;

    // The progress step of this frame before the rate is applied.
    float frameStep() const;
    // A callback that tells this action's OnInternalCallBack, for handing to a child. It holds
    // this action weakly: a child that outlives its owner reports to no one.
    internalCallBack callBackToThis();
    // Tells the parent, if there is one.
    void reportCompletion();
    // One frame of a timed action's own advance: the progress grows by rate × step; below 1 the
    // target follows it, at 1 or more the progress is held at 1, the target lands on its
    // destination and the action completes.
    void advance(float& progress, float rate, float step);

    ActionState meState = ActionState::ActionNotRunning;
};

}  // namespace framework
