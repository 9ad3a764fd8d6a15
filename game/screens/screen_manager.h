#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "framework/gui/gui_item.h"

namespace game {

// The screen switcher. It knows the screens of a scene by name, records which screen was asked for
// last and coordinates an outgoing and an incoming screen through callbacks. This game shows and
// hides its screens by activating their objects directly, so a request records the name and changes
// nothing on screen.
class ScreenManager : public engine::Component {
public:
    using actionComplete = engine::Multicast<>;
    using subScreenDelegateFunction = engine::Multicast<framework::GUIItem&>;
    using subScreenCallBackDelegateFunction = engine::Multicast<>;

    std::vector<engine::Ref<engine::SceneObject>> _GUIItmManagerArr;
    actionComplete onScreenExitComplete;
    std::vector<engine::Ref<engine::SceneObject>> mPersistantSceneObjects;
    std::vector<engine::Ref<engine::SceneObject>> mUnwantedPersistantSceneObjects;
    std::string _PersistantObjectState;
    std::string userdata;
    subScreenDelegateFunction subScreenDelegate;
    subScreenCallBackDelegateFunction subScreenPreEntryDelegate;
    subScreenCallBackDelegateFunction subAnimationEntryCompleteDelegate;
    subScreenCallBackDelegateFunction subAnimationExitCompleteDelegate;
    std::string defaultScreen;

    void LoadScreen(const std::string& strName);
    void onEnterCompleteCallBack();
    void onExitCompleteCallBack();
    void RemovePersistantSceneObjectCallBack(engine::SceneObject& persistentObject);
    void RemoveAllPersistantSceneObjects();
    void closeScreenManager() { mbShouldRemove = true; }
    void DisableInput() {}
    void EnableInput() {}

    const std::string& nextScreenToLoad() const { return mStrNextScreenToLoad; }
    bool exitPending() const { return mbPersistentObjAnimPending; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    std::string mStrNextScreenToLoad;
    bool mbShouldRemove = false;
    bool mbPersistentObjAnimPending = false;
};

}  // namespace game
