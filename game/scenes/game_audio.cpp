/*
 * Looks clips up by name in the engine's clip library and equips an object with a GameHandler. The
 * handler's effects and music play through separate child sources, so the music's loop and volume
 * leave the effects alone.
 */
#include "game/scenes/game_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "game/managers/game_handler.h"

namespace game {

engine::AudioClipRef GameAudio::clip(engine::World& world, const std::string& name) {
    engine::ClipLibrary* library = world.engine().findService<engine::ClipLibrary>();
    // Without a registered library the result is a null clip.
    return library ? library->clipNamed(name) : nullptr;
}

void GameAudio::addHandler(engine::World& world, engine::SceneObject& owner, const std::string& music) {
    engine::SceneObject& soundObject = world.create("Sound", &owner);
    auto& sound = soundObject.add<engine::AudioSource>();
    engine::SceneObject& musicObject = world.create("Music", &owner);
    auto& musicSource = musicObject.add<engine::AudioSource>();
    musicSource.setClip(clip(world, music));
    musicSource.setLoop(true);
    musicSource.setVolume(0.6f);
    // The music source starts by itself; nothing here calls play.
    musicSource.setPlayOnStart(true);

    auto& handler = owner.add<GameHandler>();
    handler._SoundAudioSource = sound;
    handler._MusicAudioSource = musicSource;
    handler._ButtonClickSound = clip(world, "click");
}

}  // namespace game
