#include "engine/ui/font_library.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<float, 14> kBakeSizes{12, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128, 160};

}  // namespace

float FontLibrary::bakeSizeFor(float pixelSize) {
    for (const float size : kBakeSizes)
        if (size >= pixelSize) return size;
    return kBakeSizes.back();
}

std::filesystem::path FontLibrary::fontFile(bool bold) const {
    return folder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

FontLibrary::Face FontLibrary::face(bool bold, float pixelSize) {
    if (pixelSize <= 0) return {};
    const float baked = bakeSizeFor(pixelSize);
    const auto key = std::make_pair(bold, static_cast<int>(baked));
    auto found = atlases_.find(key);
    if (found == atlases_.end()) found = atlases_.emplace(key, FontAtlas::load(fontFile(bold), baked)).first;
    return {found->second.get(), pixelSize / baked};
}

}  // namespace engine
