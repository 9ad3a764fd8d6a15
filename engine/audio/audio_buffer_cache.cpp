/*
 * Finds or makes the OpenAL buffer for a clip, keyed by the clip's address and checked against a
 * weak reference, so the cache keeps no clip alive. A miss first sweeps out expired entries, then
 * uploads and stores the result, even a 0, so a refused clip is logged once while it lives. The
 * audio context must be current for this work, the destructor's included.
 */
#include "engine/audio/audio_buffer_cache.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

AudioBufferCache::~AudioBufferCache() {
    for (auto& [clip, entry] : entries_)
        if (entry.buffer != 0) alDeleteBuffers(1, &entry.buffer);
}

ALuint AudioBufferCache::bufferFor(const AudioClipRef& clip) {
    if (!clip) return 0;
    // A clip made at the address of an expired one must not find the old clip's buffer.
    if (const auto found = entries_.find(clip.get()); found != entries_.end() && !found->second.clip.expired())
        return found->second.buffer;
    // This also deletes the buffer of an expired clip at the same address; the assignment below
    // would otherwise overwrite its id and leak it.
    forgetExpired();
    const ALuint buffer = upload(*clip);
    entries_[clip.get()] = Entry{clip, buffer};
    return buffer;
}

ALuint AudioBufferCache::upload(const AudioClip& clip) {
    const int channels = clip.channels();
    if ((channels != 1 && channels != 2) || clip.samples().empty() || clip.sampleRate() <= 0) {
        log_.engine(fmt::format("the clip \"{}\" cannot be played: {} channels, {} samples at {} Hz", clip.name(),
                                channels, clip.samples().size(), clip.sampleRate()));
        return 0;
    }
    // Clears any older error, so that the check below speaks only for this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t));
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples().data(), bytes,
                 clip.sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        log_.engine(fmt::format("the clip \"{}\" could not be given to OpenAL", clip.name()));
        if (buffer != 0) alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioBufferCache::forgetExpired() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (!entry->second.clip.expired()) {
            ++entry;
            continue;
        }
        if (entry->second.buffer != 0) alDeleteBuffers(1, &entry->second.buffer);
        entry = entries_.erase(entry);
    }
}

}  // namespace engine
