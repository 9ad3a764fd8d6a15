#pragma once
#include <functional>

#include "framework/actions/c_action.h"

namespace framework {

// Calls a function with a scene object and completes at once, inside runAction, without passing
// through ActionRun. The callback receives null when the object no longer exists.
class CCallFuncWithObj : public CAction {
public:
    using CallBack = std::function<void(engine::SceneObject* sceneObject)>;

    void actionWithCallBack(CallBack pCompletionCallBack, engine::SceneObject* pSceneObject);

    void runAction() override;
    void OnActionComplete() override;

private:
    CallBack animationCompleteCallBack;
    engine::Ref<engine::SceneObject> mCallBackSceneObject;
};

}  // namespace framework
