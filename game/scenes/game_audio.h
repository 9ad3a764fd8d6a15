#pragma once
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace game {

// The scenes' sounds: the audio handler with its one-shot and music sources, and clips by name.
class GameAudio {
public:
    // The game's sound of that name (synthesised: the assets hold no recorded sounds).
    static engine::AudioClipRef clip(engine::World& world, const std::string& name);
    // Adds the scene's audio handler to the object, with a looping music source playing `music`.
    static void addHandler(engine::World& world, engine::SceneObject& owner, const std::string& music);
};

}  // namespace game
