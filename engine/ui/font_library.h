#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <future>

#include "engine/render/font_atlas.h"

namespace engine {

// The UI's fonts, baked once when the library is made (a bake in the middle of a run would be a
// hitch): the distance fields of the regular and the bold face at a small and a large size. Any
// text size is drawn from the smallest bake at least as large, or from the largest, scaled: a
// distance field keeps its edges sharp when drawn smaller or somewhat larger than it was baked.
//
// The bakes run on threads of their own from the moment the library is made; the first question
// about a face waits for them. Made early, while the window and the GL are opening, they cost the
// start-up nothing.
class FontLibrary {
public:
    struct Face {
        const FontAtlas* atlas = nullptr;  // null when the font file cannot be read
        float scale = 1;                   // drawn size / baked size
    };

    explicit FontLibrary(std::filesystem::path fontFolder);

    Face face(bool bold, float pixelSize) const;
    std::filesystem::path fontFile(bool bold) const;
    // Until every bake is done.
    void wait() const;
    // What the bakes take in the GL.
    std::size_t textureBytes() const;

    static constexpr std::array<float, 2> kBakeSizes{32, 96};

private:
    std::filesystem::path folder_;
    // By face (regular, bold), then by bake size.
    std::array<std::array<std::shared_future<FontAtlasRef>, kBakeSizes.size()>, 2> atlases_;
};

}  // namespace engine
