/*
 * Fits the reference resolution into the screen and gives the sibling camera the resulting box, in
 * fractions of the screen. start publishes the instance and a first ratio for other components;
 * update repeats the calculation each frame, so a resized screen is followed.
 */
#include "framework/display/resizing_viewport.h"

#include "engine/render/camera.h"
#include "framework/display/resizing_default_sizes.h"

namespace framework {

void ResizingViewport::start() {
    instance = this;
    const auto& defaults = ResizingDefaultSizes::Instance(world());
    const float width = static_cast<float>(engine().screen().width());
    const float height = static_cast<float>(engine().screen().height());
    ratio = width / defaults.DefaultResolutionWidth;
    if (width / defaults.DefaultResolutionWidth > height / defaults.DefaultResolutionHeight) {
        isTooWide = true;
        ratio = height / defaults.DefaultResolutionHeight;
    }
}

void ResizingViewport::update() {
    const auto& defaults = ResizingDefaultSizes::Instance(world());
    const float referenceWidth = defaults.DefaultResolutionWidth;
    const float referenceHeight = defaults.DefaultResolutionHeight;
    const float width = static_cast<float>(engine().screen().width());
    const float height = static_cast<float>(engine().screen().height());

    // The smaller of the two scales wins, so the whole reference picture fits.
    ratio = width / referenceWidth;
    if (width / referenceWidth > height / referenceHeight) {
        ratio = height / referenceHeight;
        isTooWide = true;
        // With a 735 x 550 reference, a 1470 x 550 screen has scales 2 and 1. The ratio is 1, the
        // box width 0.5 and the left edge 0.25.
        const float boxWidth = referenceWidth * ratio / width;
        if (tempRect.width != boxWidth) tempRect = {(1 - boxWidth) * 0.5f, 0, boxWidth, 1};
    } else {
        isTooWide = false;
        const float boxHeight = referenceHeight * ratio / height;
        if (tempRect.height != boxHeight) tempRect = {0, (1 - boxHeight) * 0.5f, 1, boxHeight};
    }
    engine::Camera& camera = requireSibling<engine::Camera>();
    if (camera.viewport != tempRect) camera.viewport = tempRect;
}

}  // namespace framework
