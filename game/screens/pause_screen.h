#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "game/screens/button_sound.h"

namespace game {

// The pause screen's buttons: resume the run, restart it, or go home.
class PauseScreen : public engine::Component {
public:
    engine::AudioClipRef _buttonPressClip;

    void Resume();
    void Restart();
    void Home();

private:
    ButtonSound buttonSound_{*this};
};

}  // namespace game
