#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An image in memory, rows from the top. The renderer uploads it when it is first drawn and again
// whenever its version grows. RGBA has 8 bits per channel; coverage has one byte a pixel and is
// drawn as white with that coverage as alpha (a font's glyphs: a tint shows as it is).
class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Repeat, Clamp };
    enum class Format { Rgba, Coverage };
    // Makes the pixels again, the same as the first time.
    using PixelSource = std::function<std::vector<std::uint8_t>()>;

    Texture(std::string name, int width, int height, std::vector<std::uint8_t> pixels, Format format = Format::Rgba)
        : name_(std::move(name)), width_(width), height_(height), format_(format), pixels_(std::move(pixels)) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    void replacePixels(std::vector<std::uint8_t> pixels) {
        pixels_ = std::move(pixels);
        ++version_;
    }
    std::uint64_t version() const { return version_; }

    // Pixels that can be made again need not stay in memory once the GL holds them: with a source,
    // an upload lets them go, and an upload into a new GL context makes them again first.
    void setPixelSource(PixelSource source) { source_ = std::move(source); }
    void pixelsUploaded() {
        if (source_) pixels_ = {};
    }
    void pixelsNeeded() {
        if (source_ && pixels_.empty()) pixels_ = source_();
    }

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;

private:
    std::string name_;
    int width_;
    int height_;
    Format format_;
    std::vector<std::uint8_t> pixels_;
    PixelSource source_;
    std::uint64_t version_ = 0;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
