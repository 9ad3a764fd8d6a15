#pragma once
#include <optional>

#include "framework/actions/c_action.h"
#include "framework/actions/ease_type.h"

namespace framework {

// The base of the eased actions. An eased action wraps one timed action, switches off its own
// advance, keeps time itself and each frame hands the inner action an eased progress through
// setCompletion. The inner action's completion reports are ignored: the ease completes after its
// own duration (taken from the inner action when wrapped) and reports to its own parent, and the
// inner action stays in ActionRun, driven only by the ease.
class CEaseAction : public CAction {
public:
    EaseType meEasetype = EaseType::EaseIn;

    // Runs the inner action, which reads its start values afresh; does nothing without one.
    void runAction() override;
    void setCompletion(float completion) override;

protected:
    void update() override;

    // Takes over pAction: it reports here from now on (and so no longer to any earlier parent),
    // stops advancing by itself, and lends the ease its duration as it is at this moment.
    void wrap(CAction& pAction);
    // The inner progress for the time ratio r, or nothing, which holds the inner action where it
    // is until the final step.
    virtual std::optional<float> easedProgress(float r) const = 0;

    engine::Ref<CAction> mInnerAction;
    float mfCompletion = 0;
    float mfInnerActionCompletion = 0;
    float mfRate = 0;
    float mfTime = 0;
    float mfTimeRatio = 0;
};

}  // namespace framework
