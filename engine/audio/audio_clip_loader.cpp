#include "engine/audio/audio_clip_loader.h"

#include <sndfile.h>

#include <memory>
#include <vector>

namespace engine {

namespace {
struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
}  // namespace

AudioClipRef AudioClipLoader::load(const std::filesystem::path& file, std::string name, std::string& failure) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SoundFileCloser> sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound) {
        failure = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels != 1 && info.channels != 2) {
        failure = std::to_string(info.channels) + " channels (one or two are played)";
        return nullptr;
    }
    if (info.frames <= 0 || info.samplerate <= 0) {
        failure = "no samples";
        return nullptr;
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_short(sound.get(), samples.data(), info.frames);
    samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    if (samples.empty()) {
        failure = "no samples could be read";
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), info.samplerate, info.channels, std::move(samples));
}

}  // namespace engine
