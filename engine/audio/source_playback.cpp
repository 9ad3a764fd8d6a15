/*
 * Brings a voice in line with its audio source at each sync: clip, mix, play request, then state.
 * The clip comes first, so that a play asked for together with a new clip starts that clip. News
 * flows back only at the end, when ranOut finds a playing source's clip over and clipFinished
 * tells the source.
 */
#include "engine/audio/source_playback.h"

#include <algorithm>

#include "engine/audio/audio_buffer_cache.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {

namespace {
constexpr float kLowestPitch = 0.01f;
}

SourcePlayback::SourcePlayback(const AudioSource& source, bool audible, Log& log)
    : lifetime_(source.lifetime()), log_(log) {
    if (!audible) return;
    voice_.emplace();
    // Sources are heard as interface sounds and music are: at the listener, whatever their place.
    voice_->placeAtListener();
}

// The shared pointer held here keeps the old lifetime's address from being used again, so equal
// pointers mean the same source.
bool SourcePlayback::follows(const AudioSource& source) const { return source.lifetime() == lifetime_; }

void SourcePlayback::sync(AudioSource& source, AudioBufferCache* buffers, float deltaTime) {
    takeClip(source, buffers);
    applyMix(source);
    startIfPlayedAgain(source);
    followState(source, deltaTime);
}

void SourcePlayback::takeClip(const AudioSource& source, AudioBufferCache* buffers) {
    if (source.clip() == clip_) return;
    // A new clip silences the old one; it sounds once the source is played again.
    if (voice_) voice_->attach(0);
    // After the attach: OpenAL does not delete buffers that are still on a source.
    stream_.reset();
    clip_ = source.clip();
    clockSeconds_ = 0;
    // Past this check there is a voice, so stream_ is never set without one; later steps use
    // *voice_ after testing stream_ alone.
    if (!voice_ || !buffers || !clip_) return;
    if (!clip_->streamed()) {
        voice_->attach(buffers->bufferFor(clip_));
        return;
    }
    std::string failure;
    if (auto stream = AudioStream::open(*clip_, failure))
        stream_ = std::make_unique<StreamQueue>(std::move(stream));
    else
        log_.engine("the clip \"" + clip_->name() + "\" cannot be streamed: " + failure);
}

void SourcePlayback::applyMix(const AudioSource& source) {
    if (!voice_) return;
    voice_->setGain(source.mute() ? 0.0f : source.volume());
    voice_->setPitch(source.pitch());
    voice_->setLooping(source.loop() && !stream_);
}

void SourcePlayback::startIfPlayedAgain(const AudioSource& source) {
    // Stamps are compared, not states, so a source played again while already playing starts over.
    if (source.playStamp() == playStamp_) return;
    playStamp_ = source.playStamp();
    if (stream_) stream_->restart(*voice_, source.loop());
    if (voice_) voice_->play();
    clockSeconds_ = 0;
}

void SourcePlayback::followState(AudioSource& source, float deltaTime) {
    switch (source.state()) {
        case AudioSource::State::Playing:
            if (voice_ && voice_->playback() == AudioVoice::Playback::Paused) voice_->resume();
            if (stream_) stream_->feed(*voice_, source.loop());
            if (ranOut(source, deltaTime)) source.clipFinished();
            break;
        case AudioSource::State::Paused:
            if (voice_ && voice_->playback() == AudioVoice::Playback::Playing) voice_->pause();
            break;
        case AudioSource::State::Stopped:
            if (voice_ && voice_->playback() != AudioVoice::Playback::Idle) voice_->stop();
            break;
    }
}

bool SourcePlayback::ranOut(const AudioSource& source, float deltaTime) {
    if (!clip_) return true;
    // Asked before the voice, which also reads Idle when a stream has merely run dry.
    if (stream_) return stream_->finished(*voice_);
    if (voice_) return voice_->playback() == AudioVoice::Playback::Idle;
    // Pitch scales the clock: at pitch 2 a 2 second clip ends after 1 second. The lower bound
    // keeps the clock moving at pitch 0 or below.
    clockSeconds_ += deltaTime * std::max(source.pitch(), kLowestPitch);
    return !source.loop() && clockSeconds_ >= clip_->lengthSeconds();
}

}  // namespace engine
