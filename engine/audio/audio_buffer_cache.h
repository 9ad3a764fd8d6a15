#pragma once
#include <AL/al.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_clip.h"

namespace engine {

class Log;

// One OpenAL buffer per clip, uploaded when the clip is first played. A buffer lives while its clip
// does: whoever plays a clip holds a reference to it, so no buffer is deleted under a playing voice.
class AudioBufferCache {
public:
    explicit AudioBufferCache(Log& log) : log_(log) {}
    ~AudioBufferCache();
    AudioBufferCache(const AudioBufferCache&) = delete;
    AudioBufferCache& operator=(const AudioBufferCache&) = delete;

    // 0 for no clip, or a clip OpenAL cannot take (more than two channels, no samples).
    ALuint bufferFor(const AudioClipRef& clip);
    // Deletes the buffers of clips that no longer exist.
    void forgetExpired();

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    ALuint upload(const AudioClip& clip);

    Log& log_;
    std::unordered_map<const AudioClip*, Entry> entries_;
};

}  // namespace engine
