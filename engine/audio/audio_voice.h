#pragma once
#include <AL/al.h>

#include "engine/core/math.h"

namespace engine {

// One OpenAL source: a voice that plays one buffer, or a queue of them. Made and deleted in the current context.
class AudioVoice {
public:
    enum class Playback { Idle, Playing, Paused };

    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // False when OpenAL has no source left to give.
    bool valid() const { return id_ != 0; }

    // Stops the voice and gives it the buffer (0: none, and no buffer queued either).
    void attach(ALuint buffer);
    // A streaming voice plays the buffers queued on it one after the other.
    void queue(ALuint buffer);
    // Takes the oldest buffer the voice has played off its queue; 0 when none is played yet.
    ALuint unqueuePlayed();
    int queued() const;
    // From the start of the buffer.
    void play();
    void pause();
    void resume();
    void stop();
    Playback playback() const;

    void setGain(float gain);
    // OpenAL takes no pitch of 0 or below: the voice clamps to a small positive one.
    void setPitch(float pitch);
    void setLooping(bool looping);
    // Heard as is, at the listener (interface sounds, music).
    void placeAtListener();
    // Heard from a point of the world, fading with distance.
    void placeAt(Vec3 position);

private:
    ALuint id_ = 0;
};

}  // namespace engine
