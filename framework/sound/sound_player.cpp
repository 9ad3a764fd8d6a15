#include "framework/sound/sound_player.h"

namespace framework {

void SoundPlayer::playClip(engine::AudioSource& source, const engine::AudioClipRef& clip) { source.playOneShot(clip); }

}  // namespace framework
