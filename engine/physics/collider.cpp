#include "engine/physics/collider.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigid_body.h"

namespace engine {

RigidBody* Collider::attachedRigidBody() const { return object().componentInParent<RigidBody>(); }

}  // namespace engine
