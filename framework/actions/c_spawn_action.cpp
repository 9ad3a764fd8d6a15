#include "framework/actions/c_spawn_action.h"

namespace framework {

void CSpawnAction::actionWithActions(std::vector<engine::Ref<CAction>> actions) {
    marrActionsArray = std::move(actions);
    actionCount = static_cast<int>(marrActionsArray.size());
    for (const engine::Ref<CAction>& action : marrActionsArray) action->internalAnimationCallBack = callBackToThis();
}

// By index: a child that completes inside its runAction reports at once, and the callbacks that
// follow may reconfigure this spawn while the loop is still going.
template <class Visit>
void CSpawnAction::forEachChild(Visit visit) {
    for (std::size_t i = 0; i < marrActionsArray.size(); ++i)
        if (CAction* child = marrActionsArray[i].get()) visit(*child);
}

void CSpawnAction::runAction() {
    meState = ActionState::ActionRun;
    forEachChild([](CAction& child) { child.runAction(); });
}

void CSpawnAction::pauseAction() {
    meState = ActionState::ActionPause;
    forEachChild([](CAction& child) { child.pauseAction(); });
}

void CSpawnAction::resumeAction() {
    meState = ActionState::ActionRun;
    forEachChild([](CAction& child) { child.resumeAction(); });
}

void CSpawnAction::OnInternalCallBack(CAction& /*action*/) {
    --actionCount;
    if (actionCount <= 0) OnActionComplete();
}

}  // namespace framework
