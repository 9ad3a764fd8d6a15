#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/audio/audio_system.h"
#include "engine/core/engine_module.h"

namespace engine {

class AudioBufferCache;
class AudioDevice;
class AudioSource;
class Engine;
class OneShotVoices;
class SourcePlayback;

// Makes the audio sources heard. Once a frame, after the frame callbacks, every live AudioSource is
// synced to its own OpenAL voice, its new one-shots and the AudioSystem's sounds at a point go to a
// pool of extra voices, and a non-looping clip that ran out is reported back to its source. With no
// audio device the game runs silent, the log says so once, and the sources' state behaves the same.
// Provides the AudioSystem service while it lives.
class AudioModule : public EngineModule {
public:
    enum class Output {
        Device,    // the system's sound output
        Loopback,  // mixed only on request, into memory (tests)
        Silent,
    };

    explicit AudioModule(Engine& engine, Output output = Output::Device);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    AudioSystem& system() { return system_; }
    bool audible() const { return device_ != nullptr; }
    // The open device, if any (a loopback device is rendered through it).
    const AudioDevice* device() const { return device_.get(); }

    void render(Engine& engine) override;
    void applicationPaused(Engine& engine, bool paused) override;
    void enteredBackground(Engine& engine) override;
    void releaseRebuildable(Engine& engine) override;
    void shutdown(Engine& engine) override;

private:
    struct Tracked;

    void open(Output output);
    void sync(AudioSource& source, float deltaTime);
    void playPointShots();
    void forgetUnseen();
    void release();

    Engine& engine_;
    AudioSystem system_;
    // Declared in the order they must be made; released in the reverse one (voices, buffers, device).
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<AudioBufferCache> buffers_;
    std::unique_ptr<OneShotVoices> oneShots_;
    std::unordered_map<const AudioSource*, std::unique_ptr<Tracked>> sources_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
