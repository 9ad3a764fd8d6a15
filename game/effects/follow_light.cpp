#include "game/effects/follow_light.h"

#include "engine/render/scene_lighting.h"

namespace game {

// Without a renderer there is no light to turn.
void FollowLight::update() {
    if (engine::SceneLighting* lighting = lighting_.get())
        lighting->lightDirection = transform().rotation() * _direction;
}

}  // namespace game
