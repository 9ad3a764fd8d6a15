/*
 * Records screen requests by name and runs the exit sequence. A finished exit waits while unwanted
 * persistent objects remain; removing the last one calls the same exit callback again. That
 * callback then either records the next screen once more or, after a close request, announces the
 * exit and destroys the manager's object.
 */
#include "game/screens/screen_manager.h"

#include <algorithm>

#include "engine/core/inspector_reference.h"

namespace game {

void ScreenManager::start() {
    // With no screens listed, the default name is not even recorded.
    if (!defaultScreen.empty() && !_GUIItmManagerArr.empty()) LoadScreen(defaultScreen);
}

void ScreenManager::LoadScreen(const std::string& strName) {
    // A name that no screen carries stays recorded all the same.
    mStrNextScreenToLoad = strName;
    const auto named = std::ranges::find_if(_GUIItmManagerArr, [&](const engine::Ref<engine::SceneObject>& screen) {
        // Empty references are passed over before their name is read.
        return screen && screen->name() == strName;
    });
    if (named != _GUIItmManagerArr.end()) mStrNextScreenToLoad = (*named)->name();
}

void ScreenManager::onEnterCompleteCallBack() { subAnimationEntryCompleteDelegate(); }

void ScreenManager::onExitCompleteCallBack() {
    // Persistent objects that must leave first hold the exit until the last of them has gone.
    if (!mUnwantedPersistantSceneObjects.empty()) {
        // Remembers that an exit is waiting, so that emptying the list at another time does not
        // start one.
        mbPersistentObjAnimPending = true;
        return;
    }
    subAnimationExitCompleteDelegate();
    if (!mbShouldRemove) {
        LoadScreen(mStrNextScreenToLoad);
        return;
    }
    // Listeners are told before the destroy call, while this manager can still be used.
    onScreenExitComplete();
    object().destroy();
}

void ScreenManager::RemovePersistantSceneObjectCallBack(engine::SceneObject& persistentObject) {
    // Matches by identity, not by name, and takes out duplicate entries too. An object that was
    // not listed is still destroyed below.
    std::erase_if(mUnwantedPersistantSceneObjects, [&](const engine::Ref<engine::SceneObject>& candidate) {
        return candidate.get() == &persistentObject;
    });
    persistentObject.destroy();
    if (mUnwantedPersistantSceneObjects.empty() && mbPersistentObjAnimPending) {
        // Cleared before the exit goes on, so its listeners already see exitPending() as false.
        mbPersistentObjAnimPending = false;
        onExitCompleteCallBack();
    }
}

// Drops the references and the state text without calling destroy on the objects; the unwanted
// list is left as it is.
void ScreenManager::RemoveAllPersistantSceneObjects() {
    mPersistantSceneObjects.clear();
    mPersistantSceneObjects.shrink_to_fit();
    _PersistantObjectState.clear();
}

void ScreenManager::describe(engine::Inspector& inspector) const {
    inspector.field("default screen", defaultScreen);
    inspector.field("next screen to load", mStrNextScreenToLoad);
    inspector.field("screens", static_cast<int>(_GUIItmManagerArr.size()));
    inspector.field("persistent objects", static_cast<int>(mPersistantSceneObjects.size()));
    inspector.field("exit pending", mbPersistentObjAnimPending);
}

}  // namespace game
