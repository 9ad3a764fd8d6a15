#pragma once
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"

namespace game {

// Thin bright lines streaming past the camera while the ship flies: their length and brightness
// follow its speed along the track, so a run reads as speed and a stopped ship (the countdown, a
// crash, a pause) shows none. Look only: the lines sit on a fixed pattern around the view's axis,
// above and beside the track, and have no colliders. They are drawn in every frame, with nothing
// to add while the ship stands: so they are first drawn in the scene's first frame, behind the
// loading card, and not when the first run gets under way.
class SpeedStreaks : public engine::Component {
public:
    // Whose speed along the track they show (the player's body: its velocity, not its steps of
    // position, which move only in the frames that have a physics step), and the lines, children
    // of the camera.
    engine::Ref<engine::RigidBody> _flyer;
    std::vector<engine::Ref<engine::SceneObject>> _streaks;
    engine::MaterialRef _material;
    float _fullSpeed = 30;     // at this speed and above the lines are at their longest and brightest
    float _longest = 3.5f;
    float _brightest = 0.5f;   // the material's alpha, which scales what the lines add to the picture
    float _nearest = 3;        // the lines flow from `_farthest` ahead of the camera to `_nearest`
    float _farthest = 16;

    // The share of the full look at a speed: 0 standing or going back, 1 at `_fullSpeed` and over.
    float shareAt(float speed) const;
    // How much the lines add to the picture now, from 0 (nothing) to `_brightest`.
    float brightness() const { return _material ? _material->color().w : 0.0f; }

protected:
    void update() override;
};

}  // namespace game
