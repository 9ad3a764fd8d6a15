#pragma once
#include <functional>
#include <string>

#include "engine/core/core.h"
#include "framework/sound/music_player.h"
#include "framework/sound/sound_player.h"

namespace framework {

// The live sound manager of the scene, made on first use: it finds the players on the objects
// "MusicBox" and "SoundFXBox" and forwards requests to those it found.
class SoundManagerImplementation : public engine::Component {
public:
    using DestroyCallBack = std::function<void()>;
    DestroyCallBack _DestroyCallBack;
    engine::Ref<SoundPlayer> mSoundFXPlayer;
    engine::Ref<MusicPlayer> mBGMusicPlayer;

    void PlaySFX(const std::string& pString);
    void PlayBGMusic(const std::string& pString);
    void OnPause();
    void OnResume();
    void OnStop();
    void OnSlowDown(bool pState);
    void GamePaused();
    void GameResumed();

    void describe(engine::Inspector& inspector) const override;

protected:
    void onCreate() override;
    void onDestroy() override;
};

class SoundManager {
public:
    // The live manager; made on its own scene object when there is none. The object belongs to
    // its scene: after a scene load the next use makes a fresh manager bound to the new players.
    static SoundManagerImplementation& Instance(engine::World& world);
    static void OnDestroyCallBack() { mInstance.reset(); }

private:
    static inline engine::Instance<SoundManagerImplementation> mInstance;
};

}  // namespace framework
