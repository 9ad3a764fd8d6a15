#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

namespace engine {
class Settings;
}

namespace game {

// The game's own sounds and the mute state of the scene's music, one handler per scene. Each
// sound consults the stored switches at the moment it plays: the click follows the sound switch,
// the countdown and the crash follow the music switch.
class GameHandler : public engine::Component {
public:
    // The handler created last.
    static engine::Instance<GameHandler> instance;

    engine::Ref<engine::AudioSource> _SoundAudioSource;
    engine::Ref<engine::AudioSource> _MusicAudioSource;
    engine::AudioClipRef _ButtonClickSound;

    void MusicOff();
    void MusicON();
    void ButtonClickSound();
    void CountDownSounds(const engine::AudioClipRef& AcCountDown);
    void PlayCrashSound(const engine::AudioClipRef& mCrash);

    void describe(engine::Inspector& inspector) const override;

protected:
    void onCreate() override;

private:
    bool switchOn(std::string_view key) const;

    engine::ServiceRef<engine::Settings> settings_{*this};
};

}  // namespace game
