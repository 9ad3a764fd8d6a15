#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine {
class Settings;
}

namespace game {

// The menu scene's main screen: the player steps through the three difficulty modes, sees the
// chosen mode's best and last times, and starts a run. The mode is stored at once.
class MainMenuScreen : public engine::Component {
public:
    engine::Ref<engine::Label> _ModeText;
    std::vector<std::string> _ModeName;      // easy, medium, hard
    std::vector<std::string> _BestKeys;      // stored best times, in mode order
    std::vector<std::string> _LastPlayKeys;  // stored last times, in mode order
    engine::Ref<engine::Label> _BestTimeText;
    engine::Ref<engine::Label> _LastPlayedText;
    engine::Ref<engine::Button> _NextButton;
    engine::Ref<engine::Button> _PreviousButton;
    engine::Ref<engine::SceneObject> _GiftShow;
    engine::Ref<engine::SceneObject> _GiftComplited;

    void NextButton();
    void PreviousButton();
    void PlayButtonClick();

    int selectedMode() const { return mSelectedMode; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    void DislayBesAndtLastScore();
    void showModeName();
    static std::string keyOf(const std::vector<std::string>& keys, int mode);

    engine::ServiceRef<engine::Settings> settings_{*this};
    int mSelectedMode = 1;
};

}  // namespace game
