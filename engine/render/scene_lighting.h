#pragma once
#include "engine/core/math.h"

namespace engine {

// The light and fog of the scene being drawn: an ambient colour, one directional light and
// linear fog. Scenes set it in their builders; colour actions change the ambient light.
class SceneLighting {
public:
    Color ambientColor{0.4f, 0.4f, 0.45f, 1};
    Vec3 lightDirection{-0.3f, -1.0f, 0.5f};  // the way the light travels, world axes
    Color lightColor{1, 1, 1, 1};
    float lightIntensity = 1;
    bool fog = false;
    Color fogColor{0.5f, 0.6f, 0.7f, 1};
    float fogStart = 50;
    float fogEnd = 300;
};

}  // namespace engine
