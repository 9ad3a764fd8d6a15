#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/gui/gui_item.h"

namespace engine {
class Settings;
}

namespace framework {

class Sprite;

// A multi-state selector: next and previous step through named states (wrapping at both ends),
// the selected state's name becomes the scene object's name, and the selection is kept in stored
// settings under the key named by `_settingForStorage`.
class GUIToggleButton : public GUIItem {
public:
    // One picture per state; only the count is used. Scenes cannot store these, so the array is
    // absent unless the button makes it at start.
    std::optional<std::vector<std::shared_ptr<Sprite>>> _TextureForState;
    std::vector<std::string> _StateNames;
    bool _EnableLimitedIndex = true;
    engine::Ref<engine::SceneObject> _toggleNextButton;
    engine::Ref<engine::SceneObject> _togglePreviousButton;
    std::string _settingForStorage;
    bool _RespondsToInput = true;

    void onNextButton();
    void onPreviousButton();
    void toggleBackToNormalAction();
    void setRespondToInput(bool pResponds);

    int currentSelection() const { return miCurrentSelectionIndex; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    int stateCount() const;
    void select(int index);
    void updateLimits();

    engine::ServiceRef<engine::Settings> settings_{*this};
    std::string mstrObjectName;
    int miCurrentSelectionIndex = 0;
    [[maybe_unused]] bool miTouchActive = false;  // kept for the touch handling the bound controls do
    bool mbNextDisabled = false;
    bool mbPreviousDisabled = false;
};

}  // namespace framework
