#pragma once
#include "engine/core/math.h"

namespace engine {

// What an overlay lays over the whole screen beneath everything else it draws, for the 3D
// drawing to take into account: an opaque layer that hides the world altogether (the world is
// then not drawn at all), or a see-through veil of one colour that the world's own shaders mix
// in, so that its pixels are not blended a second time on the software rasteriser.
struct ScreenCover {
    bool hidesWorld = false;
    Color veil{0, 0, 0, 0};  // straight alpha; alpha 0: none

    // One veil that shows as `upper` laid over `lower`.
    static Color stacked(const Color& lower, const Color& upper) {
        const float alpha = 1 - (1 - lower.w) * (1 - upper.w);
        if (alpha <= 0) return {0, 0, 0, 0};
        const Vec3 colour = (Vec3(lower) * lower.w * (1 - upper.w) + Vec3(upper) * upper.w) / alpha;
        return {colour, alpha};
    }
    // White in every channel, to a fraction of a colour step.
    bool white() const {
        constexpr float kNearlyOne = 1 - 1.0f / 512;
        return veil.x >= kNearlyOne && veil.y >= kNearlyOne && veil.z >= kNearlyOne;
    }
    // A colour as it shows through the veil.
    Vec3 veiled(const Vec3& colour) const { return glm::mix(colour, Vec3(veil), veil.w); }
};

}  // namespace engine
