/*
 * Opens an OpenAL device with one context and makes that context current, as later AL calls need.
 * The two kinds differ in how they are opened and in which methods act: render works only for
 * loopback and setPaused only for playback, each returning at once for the other kind.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

void AudioDevice::ContextDestroyer::operator()(ALCcontext* context) const {
    // A context must not be current while it is destroyed; if another one is current, it stays so.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

AudioDevice::AudioDevice(Kind kind, std::unique_ptr<ALCdevice, DeviceCloser> device)
    : kind_(kind), device_(std::move(device)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::open(Kind kind, std::string& failure) {
    const bool loopback = kind == Kind::Loopback;
    if (loopback && !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        failure = "the OpenAL library has no loopback device";
        return nullptr;
    }
    std::unique_ptr<ALCdevice, DeviceCloser> device(loopback ? alcLoopbackOpenDeviceSOFT(nullptr)
                                                             : alcOpenDevice(nullptr));
    if (!device) {
        failure = "no audio device could be opened";
        return nullptr;
    }
    // Attribute and value pairs closed by a 0. A loopback device has to be told its mix format; a
    // playback device is left to its defaults.
    const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,           ALC_FREQUENCY,   kLoopbackSampleRate,
                                     0};
    // From here the object owns the device, so the early return below closes it too.
    std::unique_ptr<AudioDevice> opened(new AudioDevice(kind, std::move(device)));
    opened->context_.reset(alcCreateContext(opened->device_.get(), loopback ? loopbackFormat : nullptr));
    if (!opened->context_) {
        failure = "the audio device refused a context";
        return nullptr;
    }
    opened->makeCurrent();
    return opened;
}

void AudioDevice::makeCurrent() const {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
}

void AudioDevice::render(std::span<std::int16_t> interleavedStereo) const {
    if (kind_ != Kind::Loopback) return;
    // The span counts samples, OpenAL counts stereo frames: 960 samples are 480 frames, 10 ms at
    // 48000 Hz.
    alcRenderSamplesSOFT(device_.get(), interleavedStereo.data(), static_cast<ALCsizei>(interleavedStereo.size() / 2));
}

void AudioDevice::setPaused(bool paused) const {
    if (kind_ != Kind::Playback || !alcIsExtensionPresent(device_.get(), "ALC_SOFT_pause_device")) return;
    if (paused)
        alcDevicePauseSOFT(device_.get());
    else
        alcDeviceResumeSOFT(device_.get());
}

}  // namespace engine
