/*
 * Looks a requested name up in a list that runs parallel to the clips and hands the match to the
 * subclass's playClip, or tries the clip library when there is none. Volume and mute are read from
 * settings at start and written back on each change, while the source is given 0 as long as mute
 * is on. Slow motion and game pause work through the source's pitch alone.
 */
#include "framework/sound/audio_player.h"

#include "engine/audio/clip_library.h"
#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"

namespace framework {

void AudioPlayer::start() {
    engine::Settings& settings = *settings_;
    _Volume = 1.0f;
    if (!_StorageName.empty()) {
        // A missing key is written with its default, so the setting exists from the first start
        // on.
        if (settings.hasKey(_StorageName))
            _Volume = settings.getFloat(_StorageName);
        else
            settings.setFloat(_StorageName, 1.0f);
    }
    _Mute = false;
    if (!_MuteName.empty()) {
        if (settings.hasKey(_MuteName))
            _Mute = settings.getInt(_MuteName) == 1;
        else
            settings.setInt(_MuteName, 0);
    }
    source().setVolume(_Mute ? 0.0f : _Volume);
    _ClipNames.clear();
    // A null clip still gets an entry, an empty name, because an index in one list must mean the
    // same clip in the other.
    for (const auto& clip : clips()) _ClipNames.push_back(clip ? clip->name() : std::string());
}

void AudioPlayer::Volume(float value) {
    _Volume = value;
    // While muted, the new value is kept and stored but not heard; SetMute(false) applies it
    // later.
    source().setVolume(_Mute ? 0.0f : value);
    settings_->setFloat(_StorageName, value);
}

void AudioPlayer::SetMute(bool pStatus) {
    _Mute = pStatus;
    settings_->setInt(_MuteName, pStatus ? 1 : 0);
    source().setVolume(pStatus ? 0.0f : _Volume);
}

void AudioPlayer::PlaySound(const std::string& fileName) {
    int match = -1;
    for (std::size_t i = 0; i < _ClipNames.size(); ++i)
        if (_ClipNames[i] == fileName) match = static_cast<int>(i);  // the last equal name wins
    // The names are a snapshot from start, so an index is checked against the clips as they are
    // now.
    if (match >= 0 && match < static_cast<int>(clips().size()))
        playClip(source(), clips()[static_cast<std::size_t>(match)]);
    else
        AddNewClipAndPlayIfPossible(fileName, false);
}

void AudioPlayer::AddNewClipAndPlayIfPossible(const std::string& pClipName, bool /*pPlay*/) {
    // Whatever goes wrong here leaves the player as it was: a sound is never worth a failure.
    try {
        engine::ClipLibrary* library = clips_.get();
        const engine::AudioClipRef clip = library ? library->clipNamed(pClipName) : nullptr;
        if (!clip) return;
        clips().push_back(clip);
        // Both lists grow together, so the next request for this name is found without the
        // library.
        _ClipNames.push_back(pClipName);
        playClip(source(), clip);
    } catch (const std::exception&) {
    }
}

void AudioPlayer::Stop() { source().stop(); }
void AudioPlayer::Pause() { source().pause(); }
void AudioPlayer::Resume() { source().play(); }

void AudioPlayer::OnSlowDown(bool pState) {
    source().setPitch(pState ? 0.5f : 1.0f);
    mbSlowDown = pState;
}

// The slow-down flag is left alone here, so that GameResumed can go back to 0.5 if it was on.
void AudioPlayer::GamePaused() { source().setPitch(1.0f); }
void AudioPlayer::GameResumed() { source().setPitch(mbSlowDown ? 0.5f : 1.0f); }

void AudioPlayer::describe(engine::Inspector& inspector) const {
    inspector.field("volume", _Volume);
    inspector.field("mute", _Mute);
    inspector.field("clips", static_cast<int>(_ClipNames.size()));
    inspector.field("slowed down", mbSlowDown);
}

}  // namespace framework
