#include "engine/ui/font_library.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr std::array<float, 14> kBakeSizes{12, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128, 160};
// Larger text is drawn from the largest bake; a bigger atlas would cost more than it shows.
constexpr float kLargestBake = kBakeSizes.back();

}  // namespace

float FontLibrary::bakeSizeFor(float pixelSize) {
    for (const float size : kBakeSizes)
        if (size >= pixelSize) return size;
    return kLargestBake;
}

std::filesystem::path FontLibrary::fontFile(bool bold) const {
    return folder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

FontLibrary::Face FontLibrary::face(bool bold, float pixelSize) {
    if (pixelSize <= 0) return {};
    if (pixelSize > kLargestBake) return scalingFace(bold, pixelSize);
    const int whole = std::max(1, static_cast<int>(std::lround(pixelSize)));
    return {atlasAt(bold, whole), 1};
}

FontLibrary::Face FontLibrary::scalingFace(bool bold, float pixelSize) {
    if (pixelSize <= 0) return {};
    const float baked = bakeSizeFor(pixelSize);
    return {atlasAt(bold, static_cast<int>(baked)), pixelSize / baked};
}

const FontAtlas* FontLibrary::atlasAt(bool bold, int pixelSize) {
    const auto key = std::make_pair(bold, pixelSize);
    auto found = atlases_.find(key);
    if (found == atlases_.end()) {
        if (atlases_.size() >= kMostBakes) forgetLeastRecentlyUsed();
        found = atlases_.emplace(key, Bake{FontAtlas::load(fontFile(bold), static_cast<float>(pixelSize))}).first;
    }
    found->second.lastUse = ++uses_;
    return found->second.atlas.get();
}

// Drawn glyphs hold their texture on their own, so an atlas can go while its last frame is drawn.
void FontLibrary::forgetLeastRecentlyUsed() {
    const auto oldest = std::min_element(atlases_.begin(), atlases_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    if (oldest != atlases_.end()) atlases_.erase(oldest);
}

}  // namespace engine
