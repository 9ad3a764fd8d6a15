#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace game {

// Holds the play scene's crash clip and hands it to the scene's audio handler.
class GameSoundManager : public engine::Component {
public:
    static engine::Instance<GameSoundManager> instance;

    engine::AudioClipRef _CrashSoud;

    void PlayCrashSound();

protected:
    void start() override { instance = this; }
};

}  // namespace game
