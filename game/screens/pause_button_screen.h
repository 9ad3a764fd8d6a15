#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace game {

// The HUD's pause button screen. Besides the button (bound to the game state manager's pause), a
// run also pauses the way the button does when the window loses focus or is minimised, and on the
// back action of the screen (Escape, the phone's back key, a controller's B): what a player
// expects of a game on a phone or desktop.
class PauseButtonScreen : public engine::Component {
public:
    engine::AudioClipRef _buttonPressClip;

    // Pauses the run as the pause button does, when there is a run under way to pause.
    static void pauseIfRunning();

protected:
    void applicationPaused(bool paused) override;
};

}  // namespace game
