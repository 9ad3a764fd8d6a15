#pragma once
#include "framework/actions/c_ease_action.h"

namespace framework {

// An ease along powers of two: a slow start that rushes to the end, or the reverse.
class CEaseExponential : public CEaseAction {
public:
    void actionWithAction(CAction& pAction, EaseType pEaseType);

protected:
    std::optional<float> easedProgress(float r) const override;
};

}  // namespace framework
