#pragma once

namespace engine {

// The size of the picture in pixels: the window's drawable size, or the --size of a headless run.
class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }

private:
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace engine
