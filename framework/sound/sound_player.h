#pragma once
#include <vector>

#include "framework/sound/audio_player.h"

namespace framework {

// The effects player: each clip once over the source, so effects overlap.
class SoundPlayer : public AudioPlayer {
public:
    SoundPlayer() : AudioPlayer("SFXVolume", "SFXVolumeMute") {}
    std::vector<engine::AudioClipRef> _ArrayClips;

protected:
    std::vector<engine::AudioClipRef>& clips() override { return _ArrayClips; }
    void playClip(engine::AudioSource& source, const engine::AudioClipRef& clip) override;
};

}  // namespace framework
