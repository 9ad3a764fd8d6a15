#include "engine/render/lit_parameters.h"

#include <algorithm>

#include "engine/render/scene_lighting.h"
#include "engine/render/world_veil.h"

namespace engine {

LitParameters LitParameters::of(const SceneLighting& lighting, const WorldVeil* veil) {
    const float amount = veil ? std::clamp(veil->amount, 0.0f, 1.0f) : 0.0f;
    const float shade = veil ? std::clamp(veil->shade, 0.0f, 1.0f) : 0.0f;
    const float scale = 1 - amount + amount * shade;  // k

    LitParameters parameters;
    parameters.ambient = Vec3(lighting.ambientColor) * scale;
    const float length = glm::length(lighting.lightDirection);
    parameters.lightDirection = length > 1e-6f ? lighting.lightDirection / length : Vec3(0, -1, 0);
    parameters.light = Vec3(lighting.lightColor) * lighting.lightIntensity * scale;
    parameters.fogColor = Vec3(lighting.fogColor) * scale;
    const float end = std::max(lighting.fogEnd, lighting.fogStart + 1e-3f);
    float start = lighting.fogStart;
    // A full veil in black leaves nothing to scale: every pixel is the fog colour, which is black.
    if (scale > 0) {
        parameters.clearOfFogMost = (1 - amount) / scale;
        if (parameters.clearOfFogMost > 0) start = end - (end - lighting.fogStart) / parameters.clearOfFogMost;
    }
    parameters.fog = {start, end, lighting.fog ? 1.0f : 0.0f};
    parameters.kept = 1 - amount;
    parameters.veilColor = Vec3(lighting.fogColor) * (amount * shade);
    return parameters;
}

}  // namespace engine
