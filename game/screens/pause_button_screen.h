#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace game {

// The HUD's pause button screen. Besides the button (bound to the game state manager's pause), a
// run also pauses the way the button does on the back action of the screen (Escape, the phone's
// back key, a controller's B): what a player expects of a game on a phone or desktop. (Leaving the
// window pauses through the game state manager, which also covers the countdown.)
class PauseButtonScreen : public engine::Component {
public:
    engine::AudioClipRef _buttonPressClip;

    // Pauses the run as the pause button does, when there is a run under way to pause.
    static void pauseIfRunning();
};

}  // namespace game
