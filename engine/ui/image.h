#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// A picture in the UI: a colour, optionally a texture or a region of one (uv, origin bottom-left),
// drawn in its object's UI rectangle.
class Image : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    const TextureRef& texture() const { return texture_; }
    void setTexture(TextureRef texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect uv) { uvRect_ = uv; }
    // Corner radius in reference pixels (0: square corners).
    float cornerRadius = 0;
    // Whether the image takes pointer presses (and so hides what is under it).
    bool catchesPointer = true;

private:
    Color color_{1, 1, 1, 1};
    TextureRef texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
