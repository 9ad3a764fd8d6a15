/*
 * Passes sound requests on to one music player and one effects player, through a manager that is
 * created when first asked for. The players are looked up once, when the manager is created; a
 * request for a player that was not found is silently dropped. Destroying the manager runs a
 * callback that clears the shared instance, so the next call to Instance builds another.
 */
#include "framework/sound/sound_manager.h"

#include "engine/core/inspector_reference.h"

namespace framework {

SoundManagerImplementation& SoundManager::Instance(engine::World& world) {
    if (SoundManagerImplementation* live = mInstance.get()) return *live;
    SoundManagerImplementation& created = world.create("SoundManagerImplementation").add<SoundManagerImplementation>();
    mInstance = &created;
    // Without this link the shared instance would not be reset through OnDestroyCallBack when the
    // component goes.
    created._DestroyCallBack = &SoundManager::OnDestroyCallBack;
    return created;
}

void SoundManagerImplementation::onCreate() {
    // Either the object or its component may be absent; the reference then stays empty, which is
    // why each forwarding method tests it.
    if (engine::SceneObject* music = world().find("MusicBox")) mBGMusicPlayer = music->component<MusicPlayer>();
    if (engine::SceneObject* effects = world().find("SoundFXBox")) mSoundFXPlayer = effects->component<SoundPlayer>();
}

void SoundManagerImplementation::onDestroy() {
    if (_DestroyCallBack) _DestroyCallBack();
}

void SoundManagerImplementation::PlaySFX(const std::string& pString) {
    if (mSoundFXPlayer) mSoundFXPlayer->PlaySound(pString);
}

void SoundManagerImplementation::PlayBGMusic(const std::string& pString) {
    if (mBGMusicPlayer) mBGMusicPlayer->PlaySound(pString);
}

void SoundManagerImplementation::OnPause() {
    if (mSoundFXPlayer) mSoundFXPlayer->Pause();
    if (mBGMusicPlayer) mBGMusicPlayer->Pause();
}

void SoundManagerImplementation::OnResume() {
    if (mSoundFXPlayer) mSoundFXPlayer->Resume();
    if (mBGMusicPlayer) mBGMusicPlayer->Resume();
}

void SoundManagerImplementation::OnStop() {
    if (mSoundFXPlayer) mSoundFXPlayer->Stop();
    if (mBGMusicPlayer) mBGMusicPlayer->Stop();
}

void SoundManagerImplementation::OnSlowDown(bool pState) {
    if (mBGMusicPlayer) mBGMusicPlayer->OnSlowDown(pState);
    if (mSoundFXPlayer) mSoundFXPlayer->OnSlowDown(pState);
}

// Unlike OnPause, this does not pause the sources: it puts their pitch back to normal until
// GameResumed restores the slowed one.
void SoundManagerImplementation::GamePaused() {
    if (mBGMusicPlayer) mBGMusicPlayer->GamePaused();
    if (mSoundFXPlayer) mSoundFXPlayer->GamePaused();
}

void SoundManagerImplementation::GameResumed() {
    if (mBGMusicPlayer) mBGMusicPlayer->GameResumed();
    if (mSoundFXPlayer) mSoundFXPlayer->GameResumed();
}

void SoundManagerImplementation::describe(engine::Inspector& inspector) const {
    engine::describeReference(inspector, "sound effects player", mSoundFXPlayer);
    engine::describeReference(inspector, "music player", mBGMusicPlayer);
}

}  // namespace framework
