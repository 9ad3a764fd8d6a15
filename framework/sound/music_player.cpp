/*
 * Stops the source before changing its clip, then plays the new one.
 */
#include "framework/sound/music_player.h"

namespace framework {

void MusicPlayer::playClip(engine::AudioSource& source, const engine::AudioClipRef& clip) {
    source.stop();
    source.setClip(clip);
    source.play();
}

}  // namespace framework
