/*
 * Wraps one OpenAL source. The constructor keeps 0 as the handle when no source is given, and the
 * other calls test for that, so such a voice does nothing and reads as Idle. Sound comes in either
 * through attach, which replaces all the voice holds, or through queue and unqueuePlayed, which
 * pass buffers along it. State and queue length are asked of OpenAL each time, not remembered
 * here.
 */
#include "engine/audio/audio_voice.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 10.0f;
// A point sound keeps its full loudness up to this distance, then fades as 1/distance up to the
// farthest distance, beyond which it fades no more.
constexpr float kFullLoudnessDistance = 1.0f;
constexpr float kFarthestFade = 500.0f;
}  // namespace

AudioVoice::AudioVoice() {
    // alGetError also clears the error, so one left by an earlier call is not mistaken for a
    // failure here.
    alGetError();
    alGenSources(1, &id_);
    if (alGetError() != AL_NO_ERROR) id_ = 0;
}

AudioVoice::~AudioVoice() {
    if (!valid()) return;
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, 0);
    alDeleteSources(1, &id_);
}

void AudioVoice::attach(ALuint buffer) {
    if (!valid()) return;
    // OpenAL refuses a new AL_BUFFER on a playing or paused source, so the stop comes first.
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer));
}

void AudioVoice::queue(ALuint buffer) {
    if (valid()) alSourceQueueBuffers(id_, 1, &buffer);
}

ALuint AudioVoice::unqueuePlayed() {
    if (!valid()) return 0;
    ALint played = 0;
    alGetSourcei(id_, AL_BUFFERS_PROCESSED, &played);
    if (played <= 0) return 0;
    ALuint buffer = 0;
    alSourceUnqueueBuffers(id_, 1, &buffer);
    return buffer;
}

int AudioVoice::queued() const {
    if (!valid()) return 0;
    ALint count = 0;
    alGetSourcei(id_, AL_BUFFERS_QUEUED, &count);
    return count;
}

void AudioVoice::play() {
    if (!valid()) return;
    // Without the rewind a paused source would go on from where it was.
    alSourceRewind(id_);
    alSourcePlay(id_);
}

void AudioVoice::pause() {
    if (valid()) alSourcePause(id_);
}

void AudioVoice::resume() {
    // alSourcePlay starts a playing or stopped source from the beginning, so only a paused one is
    // passed on.
    if (valid() && playback() == Playback::Paused) alSourcePlay(id_);
}

void AudioVoice::stop() {
    if (valid()) alSourceStop(id_);
}

AudioVoice::Playback AudioVoice::playback() const {
    if (!valid()) return Playback::Idle;
    ALint state = AL_STOPPED;
    alGetSourcei(id_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return Playback::Playing;
    if (state == AL_PAUSED) return Playback::Paused;
    return Playback::Idle;
}

void AudioVoice::setGain(float gain) {
    if (valid()) alSourcef(id_, AL_GAIN, std::max(gain, 0.0f));
}

void AudioVoice::setPitch(float pitch) {
    if (valid()) alSourcef(id_, AL_PITCH, std::clamp(pitch, kLowestPitch, kHighestPitch));
}

void AudioVoice::setLooping(bool looping) {
    if (valid()) alSourcei(id_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioVoice::placeAtListener() {
    if (!valid()) return;
    alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id_, AL_POSITION, 0, 0, 0);
    alSourcef(id_, AL_ROLLOFF_FACTOR, 0);
}

void AudioVoice::placeAt(Vec3 position) {
    if (!valid()) return;
    alSourcei(id_, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(id_, AL_POSITION, position.x, position.y, position.z);
    alSourcef(id_, AL_REFERENCE_DISTANCE, kFullLoudnessDistance);
    alSourcef(id_, AL_MAX_DISTANCE, kFarthestFade);
    // Set again each time, since placeAtListener leaves it at 0. In OpenAL's default distance
    // model a sound 4 units away plays at 1/4 of its gain.
    alSourcef(id_, AL_ROLLOFF_FACTOR, 1);
}

}  // namespace engine
