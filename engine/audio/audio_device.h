#pragma once
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// An OpenAL Soft output and its one context: the system's sound device, or a loopback device that
// mixes only when asked to and hands the samples back (tests listen to the mix through it; no sound
// card is needed).
class AudioDevice {
public:
    enum class Kind { Playback, Loopback };
    static constexpr int kLoopbackSampleRate = 48000;

    // Answers none, with the reason in failure, when the device or its context cannot be opened.
    static std::unique_ptr<AudioDevice> open(Kind kind, std::string& failure);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    Kind kind() const { return kind_; }
    // OpenAL calls go to the current context; the module makes its own current before it syncs.
    void makeCurrent() const;
    // Loopback only: mixes the next frames into interleaved stereo 16-bit samples (two per frame).
    void render(std::span<std::int16_t> interleavedStereo) const;
    // Holds the mixer while the application is in the background.
    void setPaused(bool paused) const;

private:
    struct DeviceCloser {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct ContextDestroyer {
        void operator()(ALCcontext* context) const;
    };

    AudioDevice(Kind kind, std::unique_ptr<ALCdevice, DeviceCloser> device);

    Kind kind_;
    std::unique_ptr<ALCdevice, DeviceCloser> device_;
    std::unique_ptr<ALCcontext, ContextDestroyer> context_;  // destroyed before its device
};

}  // namespace engine
