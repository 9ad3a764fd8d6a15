#pragma once
#include <AL/al.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/object.h"

namespace engine {

// A small pool of OpenAL voices for one-shots, so that they overlap freely and never replace a
// source's own clip. A one-shot of a source follows that source's volume, mute, pitch and pause,
// and falls silent when the source is stopped, deactivated or destroyed. When every voice sounds,
// a new one-shot takes the voice of the oldest.
class OneShotVoices {
public:
    static constexpr std::size_t kVoices = 16;

    void play(const AudioSource& owner, AudioClipRef clip, float volumeScale, ALuint buffer);
    void playAt(const AudioSystem::PointShot& shot, ALuint buffer);

    // Once a frame for every live source, then silenceUnfollowed() for the ones that were not.
    void follow(const AudioSource& owner);
    void silenceUnfollowed();
    // Ends every one-shot at once (the application left for the background: none picks up again
    // mid-sound when it comes back).
    void stopAll();

private:
    struct Slot {
        AudioVoice voice;
        AudioClipRef clip;  // held while its buffer is attached
        std::shared_ptr<const Lifetime> owner;  // none for a sound at a point
        std::uint64_t ownerStopStamp = 0;
        float volumeScale = 1;
        std::uint64_t startOrder = 0;
        bool followed = false;
    };

    Slot& takeSlot();
    void start(Slot& slot, AudioClipRef clip, ALuint buffer);
    static void mix(Slot& slot, const AudioSource& owner);

    std::array<Slot, kVoices> slots_;
    std::uint64_t started_ = 0;
};

}  // namespace engine
