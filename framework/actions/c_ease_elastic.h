#pragma once
#include "framework/actions/c_ease_action.h"

namespace framework {

// A springy ease that swings past its ends before it settles: its values leave 0..1 and the inner
// action follows them beyond its start or destination.
class CEaseElastic : public CEaseAction {
public:
    // The length of one swing in units of the time ratio. actionWithAction resets it to 0.3; set it
    // afterwards for another period.
    float _Period = 0.3f;

    void actionWithAction(CAction& pAction, EaseType pEaseType);

protected:
    std::optional<float> easedProgress(float r) const override;

private:
    std::optional<float> swingAt(float r) const;
};

}  // namespace framework
