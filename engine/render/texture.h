#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An image in memory, RGBA with 8 bits per channel, rows from the top. The renderer uploads it
// when it is first drawn and again whenever its version grows.
class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Repeat, Clamp };

    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
        : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    void replacePixels(std::vector<std::uint8_t> rgba) {
        rgba_ = std::move(rgba);
        ++version_;
    }
    std::uint64_t version() const { return version_; }

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t version_ = 0;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
