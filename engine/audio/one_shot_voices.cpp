/*
 * Plays one-shots on a fixed set of slots: both play calls take a slot, set its owner, place and
 * mix, then start it. In each frame follow has to run before silenceUnfollowed, which stops the
 * owned slots that follow did not mark and clears the marks. No slot is handed back; it is free
 * once its voice reads Idle.
 */
#include "engine/audio/one_shot_voices.h"

#include <algorithm>

namespace engine {

void OneShotVoices::play(const AudioSource& owner, AudioClipRef clip, float volumeScale, ALuint buffer) {
    Slot& slot = takeSlot();
    slot.owner = owner.lifetime();
    // follow ends the shot once the source's stamp differs: a shot begun at stamp 3 stops when the
    // source shows 4, while one begun at 4 plays on.
    slot.ownerStopStamp = owner.stopStamp();
    slot.volumeScale = volumeScale;
    slot.voice.placeAtListener();
    slot.voice.setLooping(false);
    mix(slot, owner);
    start(slot, std::move(clip), buffer);
}

void OneShotVoices::playAt(const AudioSystem::PointShot& shot, ALuint buffer) {
    Slot& slot = takeSlot();
    slot.owner.reset();
    slot.voice.placeAt(shot.position);
    slot.voice.setLooping(false);
    slot.voice.setGain(shot.volume);
    slot.voice.setPitch(1);
    start(slot, shot.clip, buffer);
}

void OneShotVoices::follow(const AudioSource& owner) {
    for (Slot& slot : slots_) {
        if (slot.owner != owner.lifetime() || slot.voice.playback() == AudioVoice::Playback::Idle) continue;
        slot.followed = true;
        if (owner.stopStamp() != slot.ownerStopStamp) {
            slot.voice.stop();
            continue;
        }
        mix(slot, owner);
        if (owner.isPaused())
            slot.voice.pause();
        else
            slot.voice.resume();
    }
}

void OneShotVoices::silenceUnfollowed() {
    for (Slot& slot : slots_) {
        // Sounds at a point have no owner and so are left to play out.
        if (slot.owner && !slot.followed) slot.voice.stop();
        slot.followed = false;
    }
}

void OneShotVoices::stopAll() {
    for (Slot& slot : slots_) slot.voice.stop();
}

OneShotVoices::Slot& OneShotVoices::takeSlot() {
    const auto idle = std::find_if(slots_.begin(), slots_.end(), [](const Slot& slot) {
        return slot.voice.playback() == AudioVoice::Playback::Idle;
    });
    if (idle != slots_.end()) return *idle;
    // The lowest startOrder is the oldest start, as start() numbers the shots upwards.
    return *std::min_element(slots_.begin(), slots_.end(),
                             [](const Slot& a, const Slot& b) { return a.startOrder < b.startOrder; });
}

void OneShotVoices::start(Slot& slot, AudioClipRef clip, ALuint buffer) {
    slot.voice.attach(buffer);
    slot.clip = std::move(clip);  // after the attach: the old clip's buffer is free by now
    slot.startOrder = ++started_;
    slot.voice.play();
}

void OneShotVoices::mix(Slot& slot, const AudioSource& owner) {
    slot.voice.setGain(owner.mute() ? 0.0f : owner.volume() * slot.volumeScale);
    slot.voice.setPitch(owner.pitch());
}

}  // namespace engine
