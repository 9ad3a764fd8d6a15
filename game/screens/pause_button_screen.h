#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace game {

// The HUD's pause button screen. Besides the button (bound to the game state manager's pause), a
// run also pauses the way the button does when the window loses focus or is minimised, and on
// Escape or the controller's back button: what a player expects of a game on a phone or desktop.
class PauseButtonScreen : public engine::Component {
public:
    engine::AudioClipRef _buttonPressClip;

protected:
    void update() override;
    void applicationPaused(bool paused) override;

private:
    static void pauseARunningGame();
};

}  // namespace game
