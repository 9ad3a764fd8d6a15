/*
 * Sets the velocity afresh each frame, so the flight follows any turn of the object.
 */
#include "game/controls/gui_camera_movement.h"

#include "engine/physics/rigid_body.h"

namespace game {

void GUICameraMovement::update() { requireSibling<engine::RigidBody>().setVelocity(mMyTransform->forward() * _Speed); }

}  // namespace game
