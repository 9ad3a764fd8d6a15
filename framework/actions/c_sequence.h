#pragma once
#include <vector>

#include "framework/actions/c_action.h"

namespace framework {

// Runs its children one after another: each report starts the next child, inside the call that
// made the report. The sequence keeps no state of its own beyond the index: it never leaves
// ActionNotRunning, and its end is told only to its parent.
class CSequence : public CAction {
public:
    // Set through actionWithActions: filled directly, the children have no callbacks and the
    // sequence runs nothing.
    std::vector<engine::Ref<CAction>> marrActionsArray;

    // Takes the children in running order and makes each report to this sequence.
    void actionWithActions(std::vector<engine::Ref<CAction>> actions);

    void runAction() override;
    void pauseAction() override;
    void resumeAction() override;
    // Any report advances the sequence; the reporter is not compared with the running child.
    void OnInternalCallBack(CAction& action) override;

    void describe(engine::Inspector& inspector) const override;

private:
    // Runs the child at actionIndex; a destroyed child stops the sequence without a report.
    void runCurrent();

    int actionIndex = 0;
    int actionCount = 0;
};

}  // namespace framework
