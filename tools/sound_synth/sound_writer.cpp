/*
 * Encodes a buffer to disk through libsndfile, with the duration alone choosing the format. The
 * path's extension is not checked, so callers should name the file with the extension given here
 * for the same buffer.
 */
#include "tools/sound_synth/sound_writer.h"

#include <sndfile.h>

#include <memory>

namespace tools {

namespace {
struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

bool isLong(const SampleBuffer& sound) {
    // Exactly one second still counts as short.
    return static_cast<double>(sound.frames()) > SoundWriter::kLongestWavSeconds * sound.sampleRate();
}
}  // namespace

const char* SoundWriter::extensionFor(const SampleBuffer& sound) { return isLong(sound) ? "ogg" : "wav"; }

bool SoundWriter::write(const SampleBuffer& sound, const std::filesystem::path& file, std::string& failure) {
    SF_INFO info{};
    info.samplerate = sound.sampleRate();
    info.channels = sound.channels();
    info.format = isLong(sound) ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // The handle closes itself on every return below, including a failed write.
    const std::unique_ptr<SNDFILE, SoundFileCloser> out(sf_open(file.c_str(), SFM_WRITE, &info));
    if (!out) {
        // Without a handle, the library reports the error of the failed open.
        failure = sf_strerror(nullptr);
        return false;
    }
    if (isLong(sound)) {
        double quality = kVorbisQuality;
        sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    } else {
        // A sample at full scale is clipped to the largest 16-bit value instead of wrapping round.
        sf_command(out.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }
    // Counts frames, not single samples, so it compares directly with the buffer's length.
    const sf_count_t written = sf_writef_float(out.get(), sound.samples().data(), sound.frames());
    if (written != sound.frames()) {
        failure = sf_strerror(out.get());
        return false;
    }
    return true;
}

}  // namespace tools
