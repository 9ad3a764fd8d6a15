#pragma once
#include "framework/actions/c_ease_action.h"

namespace framework {

// A power-curve ease whose exponent is the ease's rate, 1 / _Duration, not 3: a 1-second action is
// eased linearly, a 0.5-second one follows r² going in and √r going out, a 2-second one the
// reverse.
class CEaseCubic : public CEaseAction {
public:
    void actionWithAction(CAction& pAction, EaseType pEaseType);

protected:
    std::optional<float> easedProgress(float r) const override;

private:
    float mfReverseRate = 0;  // 1 / mfRate
};

}  // namespace framework
