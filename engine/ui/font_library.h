#pragma once
#include <array>
#include <cstddef>
#include <filesystem>

#include "engine/render/font_atlas.h"

namespace engine {

// The UI's fonts, baked once when the library is made (a bake in the middle of a run would be a
// hitch): the distance fields of the regular and the bold face at a small and a large size. Any
// text size is drawn from the smallest bake at least as large, or from the largest, scaled: a
// distance field keeps its edges sharp when drawn smaller or somewhat larger than it was baked.
class FontLibrary {
public:
    struct Face {
        const FontAtlas* atlas = nullptr;  // null when the font file cannot be read
        float scale = 1;                   // drawn size / baked size
    };

    explicit FontLibrary(std::filesystem::path fontFolder);

    Face face(bool bold, float pixelSize) const;
    std::filesystem::path fontFile(bool bold) const;
    // What the bakes take in the GL.
    std::size_t textureBytes() const;

    static constexpr std::array<float, 2> kBakeSizes{32, 96};

private:
    std::filesystem::path folder_;
    // By face (regular, bold), then by bake size.
    std::array<std::array<FontAtlasRef, kBakeSizes.size()>, 2> atlases_;
};

}  // namespace engine
