#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace game {

// The pause screen's buttons: resume the run, restart it, or go home.
class PauseScreen : public engine::Component {
public:
    engine::AudioClipRef _buttonPressClip;

    void Resume();
    void Restart();
    void Home();
};

}  // namespace game
