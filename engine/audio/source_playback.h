#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/stream_queue.h"
#include "engine/core/object.h"

namespace engine {

class AudioBufferCache;
class AudioSource;
class Log;

// Makes one audio source's own clip heard: its clip, volume, pitch, mute, loop and play state on
// an OpenAL voice. Without a device the playback runs on a clock instead, so that a clip still
// ends when it would have and the source's state behaves the same, heard or not. A streamed clip
// (music) is fed to the voice a buffer at a time, and loops by the stream going round, not by
// the voice.
class SourcePlayback {
public:
    SourcePlayback(const AudioSource& source, bool audible, Log& log);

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
    std::unique_ptr<StreamQueue> stream_;  // outlives the voice, which lets go of the queued buffers
    std::optional<AudioVoice> voice_;      // declared after the clip: let go of the buffer first
    Log& log_;
    std::uint64_t playStamp_ = 0;      // a source that played before it was first seen starts now
    float clockSeconds_ = 0;           // how far into the clip a silent playback is
};

}  // namespace engine
