#pragma once
#include "framework/actions/c_action.h"

namespace framework {

// Waits _Duration seconds and completes. It advances whatever _SelfUpdate says: a wait has no
// target an owner could drive instead.
class CDelayTime : public CAction {
public:
    void actionWithDuration(float duration);

    void runAction() override;

protected:
    void update() override;

private:
    float mfCompletion = 0;
    float mfRate = 0;
};

}  // namespace framework
