/*
 * Mutes or unmutes the music source and plays short sounds through a separate source. The music's
 * mute is taken from the stored switch at creation and afterwards changes only through MusicOff()
 * and MusicON(), whereas the short sounds read their switch at each play.
 */
#include "game/managers/game_handler.h"

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/managers/stored_keys.h"

namespace game {

engine::Instance<GameHandler> GameHandler::instance;

void GameHandler::onCreate() {
    // Set at creation and not in start(), because GameManager::start() may already call through it
    // to reapply the music switch.
    instance = this;
    const int music = settings_->getInt(StoredKeys::kMusic);
    if (music == 0) MusicOff();
    if (music == 1) MusicON();
}

// Only a stored 1 counts as on.
bool GameHandler::switchOn(std::string_view key) const { return settings_->getInt(key) == 1; }

void GameHandler::MusicOff() { _MusicAudioSource->setMute(true); }

void GameHandler::MusicON() { _MusicAudioSource->setMute(false); }

void GameHandler::ButtonClickSound() {
    if (!switchOn(StoredKeys::kSound)) return;
    engine().log().write("_ButtonClickSound");
    _SoundAudioSource->playOneShot(_ButtonClickSound, 1.0f);
}

void GameHandler::CountDownSounds(const engine::AudioClipRef& AcCountDown) {
    if (switchOn(StoredKeys::kMusic)) _SoundAudioSource->playOneShot(AcCountDown, 0.7f);
}

void GameHandler::PlayCrashSound(const engine::AudioClipRef& mCrash) {
    if (switchOn(StoredKeys::kMusic)) _SoundAudioSource->playOneShot(mCrash, 1.0f);
}

void GameHandler::describe(engine::Inspector& inspector) const {
    engine::describeReference(inspector, "sound source", _SoundAudioSource);
    engine::describeReference(inspector, "music source", _MusicAudioSource);
    inspector.field("button click sound", _ButtonClickSound ? std::string_view(_ButtonClickSound->name()) : "none");
}

}  // namespace game
