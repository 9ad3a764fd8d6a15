#pragma once
#include "engine/core/component.h"

namespace engine {

// A see-through veil over the world while its object is active, as a screen that dims the world
// behind it wants: the picture is taken `amount` of the way towards the fog colour darkened to
// `shade` of itself. The renderer works it into the light, the fog and the clear colour instead of
// blending a layer over every pixel, so it costs nothing per pixel; the picture is the one the
// layer would give for everything drawn lit (meshes with the lit shaders, colours up to white) and
// for the sky. Unlit meshes, particles and 3D text show through it unveiled. One veil at a time:
// the first found.
class WorldVeil : public Component {
public:
    float amount = 0;    // 0: none; 1: the veil's colour alone
    float shade = 0.5f;  // the veil's colour as a share of the fog colour

    void describe(Inspector& inspector) const override;
};

}  // namespace engine
