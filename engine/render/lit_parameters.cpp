/*
 * Condenses the scene's lighting and veil into plain shader values, with the light's colour and
 * intensity multiplied together and unusable settings replaced.
 */
#include "engine/render/lit_parameters.h"

#include <algorithm>

#include "engine/render/scene_lighting.h"

namespace engine {

LitParameters LitParameters::of(const SceneLighting& lighting, const Veil& veil) {
    LitParameters parameters;
    parameters.ambient = Vec3(lighting.ambientColor);
    const float length = glm::length(lighting.lightDirection);
    // A direction too short to divide by becomes straight down.
    parameters.lightDirection = length > 1e-6f ? lighting.lightDirection / length : Vec3(0, -1, 0);
    parameters.light = Vec3(lighting.lightColor) * lighting.lightIntensity;
    parameters.fogColor = Vec3(lighting.fogColor);
    // Keeps the fog's end beyond its start: start 10 and end 5 give an end of 10.001.
    const float end = std::max(lighting.fogEnd, lighting.fogStart + 1e-3f);
    parameters.fog = {lighting.fogStart, end, lighting.fog ? 1.0f : 0.0f};
    parameters.veil = {std::clamp(veil.amount, 0.0f, 1.0f), glm::clamp(veil.color, Vec3(0), Vec3(1))};
    return parameters;
}

}  // namespace engine
