#include "engine/ui/font_library.h"

#include <future>

namespace engine {
namespace {

// Wide enough that a bake is about as wide as it is tall.
constexpr std::array<int, FontLibrary::kBakeSizes.size()> kTextureWidths{512, 1024};

}  // namespace

// The bakes are independent of each other, so they are made side by side: whoever needs them
// waits for the longest one only.
FontLibrary::FontLibrary(std::filesystem::path fontFolder) : folder_(std::move(fontFolder)) {
    for (const bool bold : {false, true})
        for (std::size_t size = 0; size < kBakeSizes.size(); ++size)
            atlases_[bold][size] = std::async(std::launch::async, FontAtlas::loadDistanceField, fontFile(bold),
                                              kBakeSizes[size], kTextureWidths[size])
                                       .share();
}

std::filesystem::path FontLibrary::fontFile(bool bold) const {
    return folder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

FontLibrary::Face FontLibrary::face(bool bold, float pixelSize) const {
    if (pixelSize <= 0) return {};
    std::size_t size = 0;
    while (size + 1 < kBakeSizes.size() && kBakeSizes[size] < pixelSize) ++size;
    return {atlases_[bold][size].get().get(), pixelSize / kBakeSizes[size]};
}

void FontLibrary::wait() const {
    for (const auto& face : atlases_)
        for (const std::shared_future<FontAtlasRef>& bake : face) bake.wait();
}

std::size_t FontLibrary::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& face : atlases_)
        for (const std::shared_future<FontAtlasRef>& bake : face)
            if (const FontAtlasRef& atlas = bake.get()) bytes += static_cast<std::size_t>(atlas->texture()->width()) * atlas->texture()->height();
    return bytes;
}

}  // namespace engine
