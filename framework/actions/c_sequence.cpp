/*
 * Chains children through their completion callbacks. runAction starts the first one, and each
 * report moves actionIndex on and starts the next. The report that takes the index to actionCount
 * is passed on as the sequence's own completion.
 */
#include "framework/actions/c_sequence.h"

#include "engine/core/inspector_reference.h"

namespace framework {

void CSequence::actionWithActions(std::vector<engine::Ref<CAction>> actions) {
    marrActionsArray = std::move(actions);
    actionCount = static_cast<int>(marrActionsArray.size());
    for (const engine::Ref<CAction>& action : marrActionsArray) action->internalAnimationCallBack = callBackToThis();
}

void CSequence::runAction() {
    actionIndex = 0;
    // An empty sequence starts nothing and reports nothing.
    if (actionCount >= 1) runCurrent();
}

void CSequence::pauseAction() {
    // Reaches every child that still exists, not just the one at actionIndex.
    for (const engine::Ref<CAction>& action : marrActionsArray)
        if (CAction* child = action.get()) child->pauseAction();
}

void CSequence::resumeAction() {
    for (const engine::Ref<CAction>& action : marrActionsArray)
        if (CAction* child = action.get()) child->resumeAction();
}

void CSequence::OnInternalCallBack(CAction& /*action*/) {
    // With two children, the first report makes the index 1 and runs the second child; the next
    // makes it 2 and ends the sequence.
    ++actionIndex;
    if (actionIndex >= actionCount) {
        reportCompletion();
        return;
    }
    runCurrent();
}

void CSequence::runCurrent() {
    // The array is public and may have been shortened since actionWithActions: an index past its
    // end counts as a child that no longer exists.
    if (actionIndex >= static_cast<int>(marrActionsArray.size())) return;
    if (CAction* child = marrActionsArray[static_cast<std::size_t>(actionIndex)].get()) child->runAction();
}

void CSequence::describe(engine::Inspector& inspector) const {
    CAction::describe(inspector);
    inspector.field("actions", static_cast<int>(marrActionsArray.size()));
    inspector.field("current action", actionIndex);
}

}  // namespace framework
