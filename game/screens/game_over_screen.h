#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace game {

class CollisionManager;
class ObstacleCreationManager;
class StatsManager;

// The game-over screen: it shows the coin balance, counts game-over sessions, and restarts the run
// or goes home, or opens the settings.
class GameOverScreen : public engine::Component {
public:
    engine::AudioClipRef _buttonPressClip;
    engine::Ref<engine::Label> _TotalCoins;
    engine::Ref<engine::SceneObject> settingPage;

    void Restart();
    void Home();
    void Settings();

protected:
    void start() override;

private:
    engine::Ref<ObstacleCreationManager> _obstacleCreationManager;
    engine::Ref<CollisionManager> _CollisionManager;
    engine::Ref<StatsManager> _StatsManager;
};

}  // namespace game
