/*
 * Decodes a sound asset with libsndfile, whose reads and seeks go through callbacks to an SDL
 * stream. open makes the object before its checks, so that a failed one lets the destructor close
 * what was opened. A file it returns has one or two channels, a positive sample rate and at least
 * one frame.
 */
#include "engine/audio/sound_file.h"

#include <SDL_rwops.h>

namespace engine {

namespace {

SDL_RWops* streamOf(void* user) { return static_cast<SDL_RWops*>(user); }

// libsndfile reads through these: the stream is whatever SDL opened for the asset.
SF_VIRTUAL_IO streamIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) -> sf_count_t { return SDL_RWsize(streamOf(user)); };
    io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
        const int from = whence == SEEK_CUR ? RW_SEEK_CUR : whence == SEEK_END ? RW_SEEK_END : RW_SEEK_SET;
        return SDL_RWseek(streamOf(user), offset, from);
    };
    io.read = [](void* pointer, sf_count_t count, void* user) -> sf_count_t {
        // With an element size of 1, SDL's count of objects read is the count of bytes libsndfile
        // expects.
        return static_cast<sf_count_t>(SDL_RWread(streamOf(user), pointer, 1, static_cast<std::size_t>(count)));
    };
    io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    io.tell = [](void* user) -> sf_count_t { return SDL_RWtell(streamOf(user)); };
    return io;
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const AssetFiles& files, std::string_view name, std::string& failure) {
    AssetFiles::Stream stream = files.open(name, failure);
    if (!stream) return nullptr;
    std::unique_ptr<SoundFile> file(new SoundFile(std::move(stream)));
    SF_VIRTUAL_IO io = streamIo();
    // libsndfile copies the callback table, so io may be local, but it keeps the stream pointer
    // for as long as sound_ is open.
    file->sound_ = sf_open_virtual(&io, SFM_READ, &file->info_, file->stream_.get());
    if (!file->sound_) {
        failure = sf_strerror(nullptr);
        return nullptr;
    }
    if (file->info_.channels != 1 && file->info_.channels != 2) {
        failure = std::to_string(file->info_.channels) + " channels (one or two are played)";
        return nullptr;
    }
    if (file->info_.frames <= 0 || file->info_.samplerate <= 0) {
        failure = "no samples";
        return nullptr;
    }
    return file;
}

SoundFile::~SoundFile() {
    if (sound_) sf_close(sound_);
}

std::int64_t SoundFile::read(std::int16_t* samples, std::int64_t frames) {
    // Counts are in frames, not samples: 100 stereo frames fill 200 values.
    return sf_readf_short(sound_, samples, frames);
}

bool SoundFile::rewind() { return sf_seek(sound_, 0, SEEK_SET) == 0; }

}  // namespace engine
