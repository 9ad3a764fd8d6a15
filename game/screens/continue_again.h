#pragma once
#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace engine {
class Settings;
}

namespace game {

class CollisionManager;
class ObstacleCreationManager;
class StatsManager;

// The continue offer after the first crash of a scene load: the price and the balance, and a yes
// button that pulses while the screen is up.
class ContinueAgain : public engine::Component {
public:
    engine::Ref<engine::Label> _CoinNeededForContinue;
    engine::Ref<engine::Label> _TotalCoins;

    void ContinueYes();
    void ContinueNo();

    // Scene data: the pulsing yes button and the pop-up telling that no advertisement is ready.
    void setYesButton(engine::Ref<engine::SceneObject> button) { yesBtn = std::move(button); }
    void setNoAdPopUp(engine::Ref<engine::SceneObject> popUp) { noAdPop = std::move(popUp); }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    void rewardCallBack();
    void InitToContinueFromMain();
    engine::Routine AnimateBtn();

    engine::ServiceRef<engine::Settings> settings_{*this};
    engine::PathRef<ObstacleCreationManager> _obstacleCreationManager{*this, "/GameManager/LevelManager"};
    engine::PathRef<CollisionManager> _CollisionManager{*this, "Player"};
    engine::PathRef<StatsManager> _StatsManager{*this, "/GameManager/StatsManager"};
    engine::Ref<engine::SceneObject> yesBtn;
    engine::Ref<engine::SceneObject> noAdPop;
    engine::Vec2 up{1, 1};
    engine::Vec2 down{1.2f, 1.2f};
    float speed = 1;
};

}  // namespace game
