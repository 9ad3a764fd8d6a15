#pragma once
#include <AL/al.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_voice.h"

namespace engine {

// Keeps a voice fed from a stream: a few buffers queued on it, each refilled with the next piece of
// the clip as soon as the voice has played it. About a second and a half is queued, so a long frame
// does not leave the voice without sound. Made and deleted in the current context.
class StreamQueue {
public:
    static constexpr std::size_t kBuffers = 4;
    static constexpr std::int64_t kFramesPerBuffer = 16384;

    explicit StreamQueue(std::unique_ptr<AudioStream> stream);
    ~StreamQueue();
    StreamQueue(const StreamQueue&) = delete;
    StreamQueue& operator=(const StreamQueue&) = delete;

    // From the clip's start: the voice is stopped, emptied and given fresh pieces.
    void restart(AudioVoice& voice, bool loop);
    // Refills what the voice has played; starts it again if it ran dry while there is more to play.
    void feed(AudioVoice& voice, bool loop);
    // True once a stream that does not loop has been played to its end.
    bool finished(const AudioVoice& voice) const;

private:
    bool queueNext(AudioVoice& voice, ALuint buffer, bool loop);

    std::unique_ptr<AudioStream> stream_;
    std::array<ALuint, kBuffers> buffers_{};
    std::vector<std::int16_t> piece_;
    bool ended_ = false;  // the stream has given its last frame
};

}  // namespace engine
