#pragma once
#include <cstdint>

#include "engine/core/core.h"

namespace engine {
class Settings;
}

namespace game {

class Controls;
class ScreenManager;

// Owns the state of a run. Every gameplay component reads the state through `instance` before it
// moves, steers, counts time or reacts to a hit. After a crash it decides between the continue
// offer (once per load of the play scene) and the game-over screen.
class GameManager : public engine::Component {
public:
    enum class eGameState : std::int32_t {
        NOT_STARTED = 0,
        PAUSED = 1,
        RUNNING = 2,
        GAMEOVER = 3,
        READY_TO_START = 4,
    };

    // The manager of the scene that started last.
    static engine::Instance<GameManager> instance;

    eGameState _gameState = eGameState::NOT_STARTED;
    engine::Ref<Controls> _controls;
    engine::Ref<ScreenManager> _screenManager;
    engine::Ref<engine::SceneObject> pauseBtn;
    engine::Ref<engine::SceneObject> continueScreen;
    engine::Ref<engine::SceneObject> gameOverScreen;

    void PlayButtonClick();
    void OnCountDownStart();
    void OnGameStart();
    void Pause();
    void OnGamePause();
    void OnGameResume();
    void OnGameOver();

    // The pause screen is scene data the manager keeps to itself.
    void setPauseScreen(engine::Ref<engine::SceneObject> screen) { pauseScreen = std::move(screen); }
    int revivesShown() const { return reviveCount; }

    // Whether the countdown was under way when the run paused: resuming goes on with it.
    bool countDownPaused() const { return mbCountDownPaused; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    // Leaving the window or the phone's foreground pauses a run at any moment, the countdown
    // included, and the pause screen is what the player comes back to.
    void applicationPaused(bool paused) override;

private:
    void reapplyStoredMusicSwitch() const;
    void PauseCountDown();

    engine::ServiceRef<engine::Settings> settings_{*this};
    int reviveCount = 0;
    bool mbCountDownPaused = false;
    engine::Ref<engine::SceneObject> pauseScreen;
};

}  // namespace game
