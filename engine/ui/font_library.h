#pragma once
#include <filesystem>
#include <map>
#include <utility>

#include "engine/render/font_atlas.h"

namespace engine {

// The UI's fonts, baked on first use at a few pixel sizes. Text asks for the size it needs and gets
// the next larger bake with the factor to draw it at, so text that grows and shrinks in an animation
// reuses a handful of atlases instead of baking one for every frame.
class FontLibrary {
public:
    struct Face {
        const FontAtlas* atlas = nullptr;  // null when the font file cannot be read
        float scale = 1;                   // drawn size / baked size
    };

    explicit FontLibrary(std::filesystem::path fontFolder) : folder_(std::move(fontFolder)) {}

    Face face(bool bold, float pixelSize);
    std::filesystem::path fontFile(bool bold) const;

    static float bakeSizeFor(float pixelSize);

private:
    std::filesystem::path folder_;
    std::map<std::pair<bool, int>, FontAtlasRef> atlases_;  // a failed load stays as null
};

}  // namespace engine
