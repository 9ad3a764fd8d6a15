#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_library.h"
#include "engine/render/texture.h"

namespace engine {

class Log;

// The game's assets by name: sounds/NAME.wav (or .ogg), textures/NAME.png, fonts/NAME.ttf in the
// assets folder. Clips and textures are read once and shared. A missing name, or a file that is
// not what was asked for, answers none (the caller decides what that means) and writes one log
// line; the same name is not looked for again.
class Assets : public ClipLibrary {
public:
    Assets(Log& log, std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    AudioClipRef clip(std::string_view name);
    AudioClipRef clipNamed(std::string_view name) override { return clip(name); }
    TextureRef texture(std::string_view name);
    std::optional<std::filesystem::path> fontPath(std::string_view name);

private:
    AudioClipRef readClip(const std::string& name);
    TextureRef readTexture(const std::string& name);
    void reportMissing(std::string_view kind, std::string_view name, std::string_view reason);

    Log& log_;
    std::filesystem::path folder_;
    // None is kept for a name that could not be read.
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    std::map<std::string, TextureRef, std::less<>> textures_;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> fonts_;
};

}  // namespace engine
