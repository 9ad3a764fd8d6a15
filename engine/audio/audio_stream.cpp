#include "engine/audio/audio_stream.h"

namespace engine {

std::unique_ptr<AudioStream> AudioStream::open(const AudioClip& clip, std::string& failure) {
    if (!clip.streamed()) {
        failure = "the clip \"" + clip.name() + "\" is held in memory, not streamed";
        return nullptr;
    }
    auto file = SoundFile::open(clip.streamed()->files, clip.streamed()->asset, failure);
    if (!file) return nullptr;
    return std::unique_ptr<AudioStream>(new AudioStream(std::move(file)));
}

std::int64_t AudioStream::fill(std::int16_t* samples, std::int64_t frames, bool loop) {
    std::int64_t filled = 0;
    // One go round to the start at most per empty read: a file that reads nothing after a rewind
    // ends the piece instead of spinning.
    bool wrapped = false;
    while (filled < frames) {
        const std::int64_t got = file_->read(samples + filled * channels(), frames - filled);
        filled += got;
        if (got > 0) {
            wrapped = false;
            continue;
        }
        if (!loop || wrapped || !file_->rewind()) break;
        wrapped = true;
    }
    return filled;
}

bool AudioStream::rewind() { return file_->rewind(); }

}  // namespace engine
