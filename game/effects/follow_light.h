#pragma once
#include "engine/core/core.h"

namespace engine {
class SceneLighting;
}

namespace game {

// Turns the scene's one directional light with its object, so that whatever side of the track the
// rolling player is on, the ship and the track around it are lit as they are on top.
class FollowLight : public engine::Component {
public:
    // The way the light travels in the object's own axes.
    engine::Vec3 _direction{0, -1, 0};

protected:
    void update() override;

private:
    engine::ServiceRef<engine::SceneLighting> lighting_{*this};
};

}  // namespace game
