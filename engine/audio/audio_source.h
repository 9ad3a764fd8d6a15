#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

// A point that plays sound: one clip of its own (music, a loop) and any number of overlapping
// one-shots that do not replace that clip. The component keeps the state that code sets; the audio
// module makes it heard (and, without an audio device, the state still behaves the same).
class AudioSource : public Component {
public:
    struct OneShot {
        AudioClipRef clip;
        float volumeScale = 1;
    };

    // Room for a few one-shots a frame from the start, so that the first sound of a run does
    // not allocate in its frame.
    AudioSource() { pendingOneShots_.reserve(4); }

    AudioClipRef clip() const { return clip_; }
    void setClip(AudioClipRef clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Start the own clip when the source first becomes active.
    bool playOnStart() const { return playOnStart_; }
    void setPlayOnStart(bool play) { playOnStart_ = play; }

    // The own clip from its start.
    void play() {
        state_ = State::Playing;
        ++playStamp_;
    }
    void pause() {
        if (state_ == State::Playing) state_ = State::Paused;
    }
    // Continues a paused clip; starts a stopped one.
    void resume() {
        if (state_ == State::Paused)
            state_ = State::Playing;
        else if (state_ == State::Stopped)
            play();
    }
    // Silences the own clip and the one-shots still sounding.
    void stop() {
        state_ = State::Stopped;
        ++stopStamp_;
    }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    // Plays a clip once over whatever the source is playing.
    void playOneShot(AudioClipRef clip, float volumeScale = 1) {
        if (!clip) return;
        pendingOneShots_.push_back({clip, volumeScale});
        lastOneShot_ = {std::move(clip), volumeScale};
        ++oneShotCount_;
    }
    std::uint64_t oneShotCount() const { return oneShotCount_; }
    const OneShot& lastOneShot() const { return lastOneShot_; }

    // For the audio module.
    enum class State { Stopped, Playing, Paused };
    State state() const { return state_; }
    std::uint64_t playStamp() const { return playStamp_; }
    std::uint64_t stopStamp() const { return stopStamp_; }
    // Hands each one-shot asked for since the last call to `take` and forgets them. The list
    // keeps its storage: a sound played mid-run allocates nothing.
    template <class Take>
    void takePendingOneShots(Take&& take) {
        for (OneShot& shot : pendingOneShots_) take(shot);
        pendingOneShots_.clear();
    }
    // The module reports that a non-looping clip ran out.
    void clipFinished() { state_ = State::Stopped; }

protected:
    void start() override {
        if (playOnStart_ && clip_) play();
    }

private:
    AudioClipRef clip_;
    std::vector<OneShot> pendingOneShots_;
    OneShot lastOneShot_;
    std::uint64_t oneShotCount_ = 0;
    std::uint64_t playStamp_ = 0;
    std::uint64_t stopStamp_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    State state_ = State::Stopped;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnStart_ = false;
};

}  // namespace engine
