#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/render/font_atlas.h"

namespace engine {

// The UI's fonts, baked on first use. Text at rest asks for `face`: a bake at its own whole-pixel
// size, drawn one to one, so every glyph lands on whole pixels and stays sharp on any screen.
// Text whose size is changing (a pulse, a pop-in) asks for `scalingFace`: the next larger of a few
// bakes with the factor to draw it at, so an animation reuses a handful of atlases instead of
// baking one for every frame. The least recently used bakes are let go beyond a fixed count, so a
// window dragged through many sizes does not pile them up.
class FontLibrary {
public:
    struct Face {
        const FontAtlas* atlas = nullptr;  // null when the font file cannot be read
        float scale = 1;                   // drawn size / baked size
    };

    explicit FontLibrary(std::filesystem::path fontFolder) : folder_(std::move(fontFolder)) {}

    Face face(bool bold, float pixelSize);
    Face scalingFace(bool bold, float pixelSize);
    std::filesystem::path fontFile(bool bold) const;

    static float bakeSizeFor(float pixelSize);
    static constexpr std::size_t kMostBakes = 32;

private:
    struct Bake {
        FontAtlasRef atlas;  // a failed load stays as null
        std::uint64_t lastUse = 0;
    };

    const FontAtlas* atlasAt(bool bold, int pixelSize);
    void forgetLeastRecentlyUsed();

    std::filesystem::path folder_;
    std::map<std::pair<bool, int>, Bake> atlases_;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
