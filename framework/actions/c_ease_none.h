#pragma once
#include "framework/actions/c_ease_action.h"

namespace framework {

// The linear ease: the inner action follows the ease's own progress.
class CEaseNone : public CEaseAction {
public:
    void actionWithAction(CAction& pAction);

protected:
    std::optional<float> easedProgress(float r) const override;
};

}  // namespace framework
