#include "game/screens/screen_manager.h"

#include <algorithm>

namespace game {

void ScreenManager::start() {
    if (!defaultScreen.empty() && !_GUIItmManagerArr.empty()) LoadScreen(defaultScreen);
}

void ScreenManager::LoadScreen(const std::string& strName) {
    // A name that no screen carries stays recorded all the same.
    mStrNextScreenToLoad = strName;
    const auto named = std::ranges::find_if(_GUIItmManagerArr, [&](const engine::Ref<engine::SceneObject>& screen) {
        return screen && screen->name() == strName;
    });
    if (named != _GUIItmManagerArr.end()) mStrNextScreenToLoad = (*named)->name();
}

void ScreenManager::onEnterCompleteCallBack() { subAnimationEntryCompleteDelegate(); }

void ScreenManager::onExitCompleteCallBack() {
    // Persistent objects that must leave first hold the exit until the last of them has gone.
    if (!mUnwantedPersistantSceneObjects.empty()) {
        mbPersistentObjAnimPending = true;
        return;
    }
    subAnimationExitCompleteDelegate();
    if (!mbShouldRemove) {
        LoadScreen(mStrNextScreenToLoad);
        return;
    }
    onScreenExitComplete();
    object().destroy();
}

void ScreenManager::RemovePersistantSceneObjectCallBack(engine::SceneObject& persistentObject) {
    std::erase_if(mUnwantedPersistantSceneObjects, [&](const engine::Ref<engine::SceneObject>& candidate) {
        return candidate.get() == &persistentObject;
    });
    persistentObject.destroy();
    if (mUnwantedPersistantSceneObjects.empty() && mbPersistentObjAnimPending) {
        mbPersistentObjAnimPending = false;
        onExitCompleteCallBack();
    }
}

void ScreenManager::RemoveAllPersistantSceneObjects() {
    mPersistantSceneObjects.clear();
    mPersistantSceneObjects.shrink_to_fit();
    _PersistantObjectState.clear();
}

}  // namespace game
