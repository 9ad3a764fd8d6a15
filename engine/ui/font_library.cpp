#include "engine/ui/font_library.h"

#include <future>

namespace engine {
namespace {

// Wide enough that a bake is about as wide as it is tall.
constexpr std::array<int, FontLibrary::kBakeSizes.size()> kTextureWidths{512, 1024};

}  // namespace

// The bakes are independent of each other, so they are made side by side: start-up waits for the
// longest one only.
FontLibrary::FontLibrary(std::filesystem::path fontFolder) : folder_(std::move(fontFolder)) {
    std::array<std::array<std::future<FontAtlasRef>, kBakeSizes.size()>, 2> bakes;
    for (const bool bold : {false, true})
        for (std::size_t size = 0; size < kBakeSizes.size(); ++size)
            bakes[bold][size] = std::async(std::launch::async, FontAtlas::loadDistanceField, fontFile(bold),
                                           kBakeSizes[size], kTextureWidths[size]);
    for (const bool bold : {false, true})
        for (std::size_t size = 0; size < kBakeSizes.size(); ++size) atlases_[bold][size] = bakes[bold][size].get();
}

std::filesystem::path FontLibrary::fontFile(bool bold) const {
    return folder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

FontLibrary::Face FontLibrary::face(bool bold, float pixelSize) const {
    if (pixelSize <= 0) return {};
    std::size_t size = 0;
    while (size + 1 < kBakeSizes.size() && kBakeSizes[size] < pixelSize) ++size;
    return {atlases_[bold][size].get(), pixelSize / kBakeSizes[size]};
}

std::size_t FontLibrary::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& face : atlases_)
        for (const FontAtlasRef& atlas : face)
            if (atlas) bytes += static_cast<std::size_t>(atlas->texture()->width()) * atlas->texture()->height();
    return bytes;
}

}  // namespace engine
