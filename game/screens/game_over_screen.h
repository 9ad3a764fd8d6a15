#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace game {

class CollisionManager;
class ObstacleCreationManager;
class StatsManager;

// The game-over screen: it shows the run's result (its time, the mode's best, whether the run set
// a new best) and the coin balance, counts game-over sessions, and restarts the run or goes home,
// or opens the settings.
class GameOverScreen : public engine::Component {
public:
    engine::AudioClipRef _buttonPressClip;
    engine::Ref<engine::Label> _TotalCoins;
    engine::Ref<engine::SceneObject> settingPage;
    engine::Ref<engine::Label> _RunTimeText;
    engine::Ref<engine::Label> _BestTimeText;
    engine::Ref<engine::SceneObject> _NewBestMark;

    void Restart();
    void Home();
    void Settings();

protected:
    void onEnable() override;
    void start() override;

private:
    void showResult();

    engine::Ref<ObstacleCreationManager> _obstacleCreationManager;
    engine::Ref<CollisionManager> _CollisionManager;
    engine::Ref<StatsManager> _StatsManager;
};

}  // namespace game
