#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/ui/label.h"
#include "game/screens/button_sound.h"

namespace engine {
class Settings;
}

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

    void describe(engine::Inspector& inspector) const override;

protected:
    void onEnable() override;
    void start() override;

private:
    void showResult();

    engine::ServiceRef<engine::Settings> settings_{*this};
    ButtonSound buttonSound_{*this};
    engine::PathRef<ObstacleCreationManager> _obstacleCreationManager{*this, "/GameManager/LevelManager"};
    engine::PathRef<CollisionManager> _CollisionManager{*this, "Player"};
    engine::PathRef<StatsManager> _StatsManager{*this, "/GameManager/StatsManager"};
};

}  // namespace game
