#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"

namespace engine {

// Decodes a streamed clip a piece at a time. A looping stream goes round to the clip's first frame
// within a piece, so the pieces joined are the clip played again and again without a gap.
class AudioStream {
public:
    // None, with the reason in failure, when the clip is not streamed or its asset cannot be read.
    static std::unique_ptr<AudioStream> open(const AudioClip& clip, std::string& failure);

    int sampleRate() const { return file_->sampleRate(); }
    int channels() const { return file_->channels(); }

    // Decodes up to `frames` frames into `samples`; answers how many. Fewer come only at the end
    // of a stream that does not loop (none once it is over) or when the file cannot be read on.
    std::int64_t fill(std::int16_t* samples, std::int64_t frames, bool loop);
    bool rewind();

private:
    explicit AudioStream(std::unique_ptr<SoundFile> file) : file_(std::move(file)) {}

    std::unique_ptr<SoundFile> file_;
};

}  // namespace engine
