/*
 * Stores the pose relative to the parent and derives world values on demand through the parent
 * chain, so moving a parent needs no work on its children. World setters convert into the parent's
 * space and end in the local setters, which raise the change stamp. Links are kept in both
 * directions, parent_ here and children_ in the parent, and must change together.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/missing_reference.h"
#include "engine/core/scene_object.h"

namespace engine {

Transform::~Transform() {
    if (parent_) std::erase(parent_->children_, this);
    // Surviving children become roots, and their local values then count as world values.
    for (Transform* child : children_) child->parent_ = nullptr;
}

void Transform::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    touch();
}

void Transform::setLocalRotation(Quat rotation) {
    // Keeps rounding errors of repeated turns from growing into a distortion of the matrix.
    localRotation_ = glm::normalize(rotation);
    touch();
}

void Transform::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    touch();
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return Vec3(parent_->localToWorld() * Vec4(localPosition_, 1));
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(position, 1)) : position);
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quat rotation) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Math::fromEuler(eulerDegrees)); }

void Transform::translateSelf(Vec3 delta) { setPosition(position() + rotation() * delta); }

Mat4 Transform::localToWorld() const {
    // Applies scale, then rotation, then translation: with scale 2, no rotation and position
    // (1,0,0), the local point (1,0,0) lands at (3,0,0).
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    for (Transform* ancestor = parent; ancestor; ancestor = ancestor->parent_)
        if (ancestor == this) return;  // would make a cycle
    // Read before the links change, because these values are computed through the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3.
        setLocalScale(worldScale / parentScale);
    }
    touch();
}

Transform& Transform::findChild(std::string_view name) const {
    for (Transform* child : children_)
        if (child->object().name() == name) return *child;
    throw MissingReference(owner_.path() + " has no child named \"" + std::string(name) + "\"");
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

// Summed up the chain: own stamp 3 under a root at 5 gives 8, and one move of the root makes it 9.
std::uint64_t Transform::changeStamp() const { return stamp_ + (parent_ ? parent_->changeStamp() : 0); }

}  // namespace engine
