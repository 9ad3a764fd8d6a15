/*
 * Opens a sound asset and picks by its length how the clip is held: above the limit the clip gets
 * only the format and where to find the asset, otherwise the samples are decoded here.
 */
#include "engine/audio/audio_clip_loader.h"

#include <vector>

#include "engine/audio/sound_file.h"

namespace engine {

AudioClipRef AudioClipLoader::load(const AssetFiles& files, std::string_view asset, std::string name,
                                   std::string& failure) {
    const std::unique_ptr<SoundFile> sound = SoundFile::open(files, asset, failure);
    if (!sound) return nullptr;
    // At 48000 Hz the limit is 4.0 * 48000 = 192000 frames; exactly that many still go into
    // memory.
    if (static_cast<double>(sound->frames()) > kLongestInMemorySeconds * sound->sampleRate())
        return std::make_shared<const AudioClip>(std::move(name), sound->sampleRate(), sound->channels(),
                                                 sound->frames(), AudioClip::Streamed{files, std::string(asset)});
    std::vector<std::int16_t> samples(static_cast<std::size_t>(sound->frames()) *
                                      static_cast<std::size_t>(sound->channels()));
    const std::int64_t read = sound->read(samples.data(), sound->frames());
    // Fewer frames may arrive than were announced; cutting the rest keeps silence off the end.
    samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(sound->channels()));
    if (samples.empty()) {
        failure = "no samples could be read";
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), sound->sampleRate(), sound->channels(),
                                             std::move(samples));
}

}  // namespace engine
