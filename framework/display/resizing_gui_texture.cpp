/*
 * Fills in the image's width and height once at start and stores them with the given position; it
 * needs an Image on the same object.
 */
#include "framework/display/resizing_gui_texture.h"

#include "framework/display/resizing_default_sizes.h"

namespace framework {

namespace {
// A picture's size in world units: 100 pixels make one unit.
constexpr float kPixelsPerUnit = 100;
}  // namespace

void ResizingGUITexture::start() {
    myTexture = sibling<engine::Image>();
    const engine::Image& image = *myTexture;
    const auto& defaults = ResizingDefaultSizes::Instance(world());
    const float halfWidth = image.texture() ? image.texture()->width() / kPixelsPerUnit * 0.5f : 0;
    const float halfHeight = image.texture() ? image.texture()->height() / kPixelsPerUnit * 0.5f : 0;
    const float width = static_cast<float>(engine().screen().width());
    const float height = static_cast<float>(engine().screen().height());
    // A width of 1 or more is kept. A 200 pixel picture on a 1470 pixel screen gives 2 * 1 * (735
    // / 1470) = 1; without a texture the result is 0.
    if (pi_Width < 1) pi_Width = 2 * halfWidth * (defaults.DefaultResolutionWidth / width);
    if (pi_Height < 1) pi_Height = 2 * halfHeight * (defaults.DefaultResolutionHeight / height);
    tempRect = {pi_X, pi_Y, pi_Width, pi_Height};
}

}  // namespace framework
