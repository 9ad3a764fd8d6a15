/*
 * Looks up clips, textures and fonts by name in maps that keep the result of the first try, a
 * failure included. A clip can take a longer path: readAhead starts its decoding on another
 * thread, and the first clip() call for it collects the result, waiting if need be. The worker
 * runs the static readClip, which sees the asset files but none of the maps and returns a failure
 * as text; logging and keeping happen on the caller's thread.
 */
#include "engine/app/assets.h"

#include <fmt/format.h>

// The one place of the engine that compiles stb_image.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <memory>

#include "engine/audio/audio_clip_loader.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Music and long sounds come as Ogg Vorbis, short ones as WAV.
constexpr const char* kSoundExtensions[] = {".ogg", ".wav"};

struct ImageFreer {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};
}  // namespace

Assets::Assets(Log& log, std::filesystem::path root) : log_(log), files_(std::move(root)) {}

AudioClipRef Assets::clip(std::string_view name) {
    if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
    if (auto reading = clipsBeingRead_.find(name); reading != clipsBeingRead_.end()) {
        // The key is copied because the erase below destroys the map node that holds it. get()
        // blocks until the worker is done, so a clip asked for early costs a wait and not a second
        // read.
        const std::string key = reading->first;
        ClipReading result = reading->second.get();
        clipsBeingRead_.erase(reading);
        return keepClip(key, std::move(result));
    }
    const std::string key(name);
    return keepClip(key, readClip(files_, key));
}

void Assets::readAhead(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (clips_.contains(name) || clipsBeingRead_.contains(name)) continue;
        // The worker gets its own copy of the name but only a reference to files_. That holds
        // because a future from std::async waits for its task when destroyed, and clipsBeingRead_,
        // declared after files_, is destroyed before it.
        clipsBeingRead_.emplace(name, std::async(std::launch::async, readClip, std::cref(files_), name));
    }
}

TextureRef Assets::texture(std::string_view name) {
    if (const auto known = textures_.find(name); known != textures_.end()) return known->second;
    const std::string key(name);
    return textures_[key] = readTexture(key);
}

std::optional<std::filesystem::path> Assets::fontPath(std::string_view name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
    const std::string key(name);
    const std::string file = "fonts/" + key + ".ttf";
    std::string failure;
    if (!files_.open(file, failure)) {
        reportMissing("font", key, failure);
        return fonts_[key] = std::nullopt;
    }
    return fonts_[key] = files_.root() / file;
}

Assets::ClipReading Assets::readClip(const AssetFiles& files, const std::string& name) {
    for (const char* extension : kSoundExtensions) {
        const std::string file = "sounds/" + name + extension;
        std::string failure;
        if (!files.open(file, failure)) continue;
        if (AudioClipRef clip = AudioClipLoader::load(files, file, name, failure)) return {std::move(clip), {}};
        // The first file that opens decides: when an .ogg opens but does not load, a .wav of the
        // same name is not tried.
        return {nullptr, file + ": " + failure};
    }
    return {nullptr, "no file sounds/" + name + ".ogg or .wav"};
}

AudioClipRef Assets::keepClip(const std::string& name, ClipReading reading) {
    if (!reading.clip) reportMissing("sound", name, reading.failure);
    return clips_[name] = std::move(reading.clip);
}

TextureRef Assets::readTexture(const std::string& name) {
    const std::string file = "textures/" + name + ".png";
    std::string failure;
    const auto encoded = files_.read(file, failure);
    if (!encoded) {
        reportMissing("texture", name, failure);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, ImageFreer> pixels(stbi_load_from_memory(
        encoded->data(), static_cast<int>(encoded->size()), &width, &height, &channels, 4));
    if (!pixels) {
        reportMissing("texture", name, file + ": " + stbi_failure_reason());
        return nullptr;
    }
    // The 4 passed to stb_image asks for RGBA whatever the file holds, so 64 by 32 pixels make 64
    // * 32 * 4 = 8192 bytes.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return std::make_shared<Texture>(name, width, height, std::vector<std::uint8_t>(pixels.get(), pixels.get() + bytes));
}

void Assets::reportMissing(std::string_view kind, std::string_view name, std::string_view reason) {
    log_.engine(fmt::format("no {} asset named \"{}\" ({})", kind, name, reason));
}

}  // namespace engine
