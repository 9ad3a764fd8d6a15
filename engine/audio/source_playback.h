#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/object.h"

namespace engine {

class AudioBufferCache;
class AudioSource;

// Makes one audio source's own clip heard: its clip, volume, pitch, mute, loop and play state on
// an OpenAL voice. Without a device the playback runs on a clock instead, so that a clip still
// ends when it would have and the source's state behaves the same, heard or not.
class SourcePlayback {
public:
    SourcePlayback(const AudioSource& source, bool audible);

    // A component created at the address of a destroyed one is another source.
    bool follows(const AudioSource& source) const;

    // buffers is none when there is no device.
    void sync(AudioSource& source, AudioBufferCache* buffers, float deltaTime);

private:
    void takeClip(const AudioSource& source, AudioBufferCache* buffers);
    void applyMix(const AudioSource& source);
    void startIfPlayedAgain(const AudioSource& source);
    void followState(AudioSource& source, float deltaTime);
    bool ranOut(const AudioSource& source, float deltaTime);

    std::shared_ptr<const Lifetime> lifetime_;
    AudioClipRef clip_;                // held while its buffer is attached
    std::optional<AudioVoice> voice_;  // declared after the clip: let go of the buffer first
    std::uint64_t playStamp_ = 0;      // a source that played before it was first seen starts now
    float clockSeconds_ = 0;           // how far into the clip a silent playback is
};

}  // namespace engine
