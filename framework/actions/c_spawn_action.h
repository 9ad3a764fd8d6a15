#pragma once
#include <vector>

#include "framework/actions/c_action.h"

namespace framework {

// Runs all its children at once and completes when as many reports have arrived as it has
// children. The count is set by actionWithActions alone and only goes down, so a spawn run a
// second time completes at its first report (and again at every later one).
class CSpawnAction : public CAction {
public:
    // Makes each child report to this spawn.
    void actionWithActions(std::vector<engine::Ref<CAction>> actions);

    void runAction() override;
    void pauseAction() override;
    void resumeAction() override;
    // Reports are counted, not matched to children.
    void OnInternalCallBack(CAction& action) override;

private:
    template <class Visit>
    void forEachChild(Visit visit);

    std::vector<engine::Ref<CAction>> marrActionsArray;
    int actionCount = 0;
};

}  // namespace framework
