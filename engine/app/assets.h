#pragma once
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_library.h"
#include "engine/platform/asset_files.h"
#include "engine/render/texture.h"

namespace engine {

class Log;

// The game's assets by name: sounds/NAME.ogg (or .wav), textures/NAME.png, fonts/NAME.ttf below
// the asset root, read through the asset files. Clips and textures are read once and shared. A
// missing name, or a file that is not what was asked for, answers none (the caller decides what
// that means) and writes one log line; the same name is not looked for again. Clips read ahead
// are decoded on threads of their own; only the main thread touches what is kept.
class Assets : public ClipLibrary {
public:
    Assets(Log& log, std::filesystem::path root);

    const std::filesystem::path& folder() const { return files_.root(); }
    const AssetFiles& files() const { return files_; }

    AudioClipRef clip(std::string_view name);
    AudioClipRef clipNamed(std::string_view name) override { return clip(name); }
    void readAhead(const std::vector<std::string>& names) override;
    TextureRef texture(std::string_view name);
    // The font's name below the asset root, once it is known to be readable.
    std::optional<std::filesystem::path> fontPath(std::string_view name);

private:
    // A clip, or why there is none.
    struct ClipReading {
        AudioClipRef clip;
        std::string failure;
    };

    static ClipReading readClip(const AssetFiles& files, const std::string& name);
    AudioClipRef keepClip(const std::string& name, ClipReading reading);
    TextureRef readTexture(const std::string& name);
    void reportMissing(std::string_view kind, std::string_view name, std::string_view reason);

    Log& log_;
    AssetFiles files_;
    // None is kept for a name that could not be read.
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    std::map<std::string, std::future<ClipReading>, std::less<>> clipsBeingRead_;
    std::map<std::string, TextureRef, std::less<>> textures_;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> fonts_;
};

}  // namespace engine
