#pragma once
#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"

namespace game {

// Launches a rigid body when its object starts (debris thrown by a crash).
class RagDollEffect : public engine::Component {
public:
    engine::Ref<engine::RigidBody> _player;
    engine::Vec3 _direction{0, 1, 1};
    float _force = 5;

protected:
    void start() override { _player->setVelocity(_direction * _force); }
};

}  // namespace game
