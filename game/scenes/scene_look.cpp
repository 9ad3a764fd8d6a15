/*
 * Sets the scene's light and fog through the lighting service and gives cameras a solid
 * background, both drawing on the header's shared constants.
 */
#include "game/scenes/scene_look.h"

#include "engine/render/camera.h"
#include "engine/render/scene_lighting.h"

namespace game {

void SceneLook::apply(engine::World& world) {
    engine::SceneLighting* lighting = world.engine().findService<engine::SceneLighting>();
    if (!lighting) return;
    lighting->ambientColor = {0.34f, 0.36f, 0.46f, 1};
    lighting->lightDirection = kLightDirection;
    lighting->lightColor = {1.0f, 0.96f, 0.9f, 1};
    lighting->lightIntensity = 0.8f;
    lighting->fog = true;
    // Has to stay the colour that prepare() clears to, or fully fogged track would show up against
    // the sky.
    lighting->fogColor = kNight;
    lighting->fogStart = 120;
    lighting->fogEnd = 440;
}

void SceneLook::prepare(engine::Camera& camera) {
    camera.clear = engine::Camera::Clear::SolidColor;
    camera.clearColor = kNight;
}

}  // namespace game
