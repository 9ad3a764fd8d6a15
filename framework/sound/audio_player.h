#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

namespace engine {
class ClipLibrary;
class Settings;
}  // namespace engine

namespace framework {

// Plays clips by name on the audio source of its scene object, with a volume and a mute flag kept
// in stored settings. A name it does not hold is loaded from the named assets on demand and kept.
// The two kinds differ only in how a clip is played: music replaces the source's clip, effects
// play once over it.
class AudioPlayer : public engine::Component {
public:
    std::vector<std::string> _ClipNames;  // entry i names clip i; rebuilt at start
    float _Volume = 1.0f;
    bool _Mute = false;

    float Volume() const { return _Volume; }
    void Volume(float value);
    void SetMute(bool pStatus);
    void PlaySound(const std::string& fileName);
    void AddNewClipAndPlayIfPossible(const std::string& pClipName, bool pPlay);
    void Stop();
    void Pause();
    void Resume();
    void OnSlowDown(bool pState);
    void GamePaused();
    void GameResumed();

    void describe(engine::Inspector& inspector) const override;

protected:
    AudioPlayer(std::string storageName, std::string muteName)
        : _StorageName(std::move(storageName)), _MuteName(std::move(muteName)) {}

    void start() override;
    virtual std::vector<engine::AudioClipRef>& clips() = 0;
    virtual void playClip(engine::AudioSource& source, const engine::AudioClipRef& clip) = 0;
    engine::AudioSource& source() const { return requireSibling<engine::AudioSource>(); }

private:
    engine::ServiceRef<engine::Settings> settings_{*this};
    engine::ServiceRef<engine::ClipLibrary> clips_{*this};
    std::string _StorageName;
    std::string _MuteName;
    bool mbSlowDown = false;
};

}  // namespace framework
