#include "engine/audio/stream_queue.h"

namespace engine {

StreamQueue::StreamQueue(std::unique_ptr<AudioStream> stream)
    : stream_(std::move(stream)),
      piece_(static_cast<std::size_t>(kFramesPerBuffer) * static_cast<std::size_t>(stream_->channels())) {
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

StreamQueue::~StreamQueue() { alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data()); }

void StreamQueue::restart(AudioVoice& voice, bool loop) {
    voice.attach(0);  // stops the voice and takes every buffer off it
    stream_->rewind();
    ended_ = false;
    for (const ALuint buffer : buffers_)
        if (!queueNext(voice, buffer, loop)) break;
}

void StreamQueue::feed(AudioVoice& voice, bool loop) {
    // Every played piece comes off before any is refilled: on a voice that ran dry and stopped, a
    // piece queued again reads as played at once, so refilling them one by one would never end.
    std::array<ALuint, kBuffers> played{};
    std::size_t count = 0;
    while (count < played.size())
        if (const ALuint buffer = voice.unqueuePlayed()) played[count++] = buffer;
        else break;
    for (std::size_t i = 0; i < count; ++i)
        if (!queueNext(voice, played[i], loop)) break;
    // A voice that played all it had before the next pieces came has stopped: go on where it was.
    if (voice.queued() > 0 && voice.playback() == AudioVoice::Playback::Idle) voice.play();
}

bool StreamQueue::finished(const AudioVoice& voice) const {
    return ended_ && voice.playback() == AudioVoice::Playback::Idle;
}

bool StreamQueue::queueNext(AudioVoice& voice, ALuint buffer, bool loop) {
    if (ended_) return false;
    const std::int64_t frames = stream_->fill(piece_.data(), kFramesPerBuffer, loop);
    if (frames < kFramesPerBuffer) ended_ = true;
    if (frames == 0) return false;
    const auto bytes = static_cast<ALsizei>(frames * stream_->channels() * static_cast<std::int64_t>(sizeof(std::int16_t)));
    alBufferData(buffer, stream_->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, piece_.data(), bytes,
                 stream_->sampleRate());
    voice.queue(buffer);
    return true;
}

}  // namespace engine
