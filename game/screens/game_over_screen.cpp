#include "game/screens/game_over_screen.h"

#include "engine/audio/audio_system.h"
#include "engine/store/settings.h"
#include "game/controls/collision_manager.h"
#include "game/managers/continue_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stats_manager.h"
#include "game/managers/stored_counter.h"
#include "game/managers/stored_keys.h"
#include "game/scene_index.h"
#include "game/services/integration.h"

namespace game {

// Runs once per scene load, at the first showing; coming back from another screen does not count
// a second session.
void GameOverScreen::start() {
    _obstacleCreationManager = world().findComponent<ObstacleCreationManager>("/GameManager/LevelManager");
    service<engine::AudioSystem>().playOneShotAt(_buttonPressClip, engine::Vec3(0), 1.0f);
    _CollisionManager = world().findComponent<CollisionManager>("Player");
    _StatsManager = world().findComponent<StatsManager>("/GameManager/StatsManager");

    auto& settings = service<engine::Settings>();
    _TotalCoins->setText(std::to_string(settings.getInt(StoredKeys::kTotalCoins)));
    const int session = StoredCounter::add(settings.getInt(StoredKeys::kSession, 0), 1);
    settings.setInt(StoredKeys::kSession, session);
    // Without the services (a run with none started) there is nobody to tell.
    if (Integration* driver = Integration::instance.get()) driver->OnSessionReached(session);
}

// The load takes effect at the end of the frame; the resets below act on the scene being replaced.
void GameOverScreen::Restart() {
    engine().loadScene(SceneIndex::kPlay);
    _obstacleCreationManager->OnRestartShiftObstacle();
    _CollisionManager->ResetCubePosition();
    _StatsManager->Init();
    ContinueManager::instance->_CoinMultiplyer = 1;
    ContinueManager::instance->_RestartCoin = 10;
}

// Coming back from the settings reactivates this screen without running its start again.
void GameOverScreen::Settings() {
    object().setActive(false);
    settingPage->setActive(true);
}

void GameOverScreen::Home() {
    engine().loadScene(SceneIndex::kMenu);
    service<engine::AudioSystem>().playOneShotAt(_buttonPressClip, engine::Vec3(0), 0.5f);
}

}  // namespace game
