#include "engine/audio/audio_module.h"

#include "engine/audio/audio_buffer_cache.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/one_shot_voices.h"
#include "engine/audio/source_playback.h"
#include "engine/core/engine.h"

namespace engine {

struct AudioModule::Tracked {
    Tracked(const AudioSource& source, bool audible, Log& log) : playback(source, audible, log) {}
    SourcePlayback playback;
    std::uint64_t seenInFrame = 0;
};

AudioModule::AudioModule(Engine& engine, Output output) : engine_(engine) {
    open(output);
    engine_.provide<AudioSystem>(system_);
}

AudioModule::~AudioModule() {
    if (engine_.findService<AudioSystem>() == &system_) engine_.withdraw<AudioSystem>();
    release();
}

void AudioModule::open(Output output) {
    if (output == Output::Silent) return;
    std::string failure;
    device_ = AudioDevice::open(output == Output::Loopback ? AudioDevice::Kind::Loopback : AudioDevice::Kind::Playback,
                                failure);
    if (!device_) {
        engine_.log().engine("no audio device (" + failure + "): the game runs silent");
        return;
    }
    buffers_ = std::make_unique<AudioBufferCache>(engine_.log());
    oneShots_ = std::make_unique<OneShotVoices>();
}

void AudioModule::render(Engine& engine) {
    ++frame_;
    if (device_) device_->makeCurrent();
    const float deltaTime = engine.time().deltaTime();
    engine.world().forEachLiveComponent([&](Component& component) {
        if (auto* source = dynamic_cast<AudioSource*>(&component)) sync(*source, deltaTime);
    });
    if (oneShots_) oneShots_->silenceUnfollowed();
    playPointShots();
    forgetUnseen();
}

void AudioModule::sync(AudioSource& source, float deltaTime) {
    auto& tracked = sources_[&source];
    if (!tracked || !tracked->playback.follows(source)) tracked = std::make_unique<Tracked>(source, audible(), engine_.log());
    tracked->seenInFrame = frame_;
    tracked->playback.sync(source, buffers_.get(), deltaTime);

    // Without a device the one-shots are taken all the same, so that none piles up.
    source.takePendingOneShots([&](const AudioSource::OneShot& shot) {
        if (oneShots_) oneShots_->play(source, shot.clip, shot.volumeScale, buffers_->bufferFor(shot.clip));
    });
    if (oneShots_) oneShots_->follow(source);
}

void AudioModule::playPointShots() {
    system_.takePending([this](const AudioSystem::PointShot& shot) {
        if (oneShots_) oneShots_->playAt(shot, buffers_->bufferFor(shot.clip));
    });
}

// A source that is no longer live (deactivated or destroyed) gives its voice back.
void AudioModule::forgetUnseen() {
    std::erase_if(sources_, [this](const auto& entry) { return entry.second->seenInFrame != frame_; });
}

void AudioModule::applicationPaused(Engine&, bool paused) {
    if (device_) device_->setPaused(paused);
}

// The paused device holds the music where it was; the one-shots, and those asked for in this
// frame (a pause's click among them), are dropped, not played on return.
void AudioModule::enteredBackground(Engine& engine) {
    if (device_) device_->makeCurrent();
    if (oneShots_) oneShots_->stopAll();
    const auto drop = [](const auto&) {};
    system_.takePending(drop);
    engine.world().forEachLiveComponent([&drop](Component& component) {
        if (auto* source = dynamic_cast<AudioSource*>(&component)) source->takePendingOneShots(drop);
    });
}

// The buffers of clips that nobody holds any more go at once, not at the next upload.
void AudioModule::releaseRebuildable(Engine&) {
    if (!device_) return;
    device_->makeCurrent();
    buffers_->forgetExpired();
}

void AudioModule::shutdown(Engine&) { release(); }

void AudioModule::release() {
    if (device_) device_->makeCurrent();
    sources_.clear();
    oneShots_.reset();
    buffers_.reset();
    device_.reset();
}

}  // namespace engine
