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
constexpr const char* kSoundExtensions[] = {".wav", ".ogg"};

struct ImageFreer {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};
}  // namespace

Assets::Assets(Log& log, std::filesystem::path folder) : log_(log), folder_(std::move(folder)) {}

AudioClipRef Assets::clip(std::string_view name) {
    if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
    const std::string key(name);
    return clips_[key] = readClip(key);
}

TextureRef Assets::texture(std::string_view name) {
    if (const auto known = textures_.find(name); known != textures_.end()) return known->second;
    const std::string key(name);
    return textures_[key] = readTexture(key);
}

std::optional<std::filesystem::path> Assets::fontPath(std::string_view name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
    const std::string key(name);
    std::filesystem::path file = folder_ / "fonts" / (key + ".ttf");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        reportMissing("font", key, "no file fonts/" + key + ".ttf");
        return fonts_[key] = std::nullopt;
    }
    return fonts_[key] = std::move(file);
}

AudioClipRef Assets::readClip(const std::string& name) {
    std::error_code error;
    for (const char* extension : kSoundExtensions) {
        const std::filesystem::path file = folder_ / "sounds" / (name + extension);
        if (!std::filesystem::is_regular_file(file, error)) continue;
        std::string failure;
        if (AudioClipRef clip = AudioClipLoader::load(file, name, failure)) return clip;
        reportMissing("sound", name, "sounds/" + name + extension + ": " + failure);
        return nullptr;
    }
    reportMissing("sound", name, "no file sounds/" + name + ".wav or .ogg");
    return nullptr;
}

TextureRef Assets::readTexture(const std::string& name) {
    const std::filesystem::path file = folder_ / "textures" / (name + ".png");
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, ImageFreer> pixels(stbi_load(file.c_str(), &width, &height, &channels, 4));
    if (!pixels) {
        reportMissing("texture", name, "textures/" + name + ".png: " + stbi_failure_reason());
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return std::make_shared<Texture>(name, width, height, std::vector<std::uint8_t>(pixels.get(), pixels.get() + bytes));
}

void Assets::reportMissing(std::string_view kind, std::string_view name, std::string_view reason) {
    log_.engine(fmt::format("no {} asset named \"{}\" ({})", kind, name, reason));
}

}  // namespace engine
