#pragma once
#include "engine/core/math.h"

namespace engine {

// A see-through layer of one colour over the whole picture: a pixel P under it becomes
// (1 - amount) P + amount × colour. A veil is not drawn: whatever lies under it is drawn veiled
// (the world through its shaders, the UI through its colours), which gives the layer's picture
// without filling every pixel once more.
struct Veil {
    float amount = 0;  // 0: none; 1: the colour alone
    Vec3 color{0};

    bool any() const { return amount > 0; }
    // What a pixel's colour keeps of itself, and what the veil adds to it.
    float kept() const { return 1 - amount; }
    Vec3 added() const { return color * amount; }
    Vec3 over(Vec3 pixel) const { return pixel * kept() + added(); }

    // The one veil that gives the picture of this one with `upper` laid over it.
    Veil under(const Veil& upper) const {
        const float amount = 1 - kept() * upper.kept();
        if (amount <= 0) return {};
        return {amount, (added() * upper.kept() + upper.added()) / amount};
    }
};

}  // namespace engine
