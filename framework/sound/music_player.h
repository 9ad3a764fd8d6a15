#pragma once
#include <vector>

#include "framework/sound/audio_player.h"

namespace framework {

// The music player: one clip at a time on the source, replacing what played before.
class MusicPlayer : public AudioPlayer {
public:
    MusicPlayer() : AudioPlayer("BGVolume", "BGVolumeMute") {}
    std::vector<engine::AudioClipRef> _BGMusicArray;

protected:
    std::vector<engine::AudioClipRef>& clips() override { return _BGMusicArray; }
    void playClip(engine::AudioSource& source, const engine::AudioClipRef& clip) override;
};

}  // namespace framework
