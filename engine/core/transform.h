#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object, relative to its parent.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    SceneObject& object() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    Vec3 localEulerAngles() const { return Math::toEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Math::fromEuler(degrees)); }

    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return Math::toEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(Math::fromEuler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    // Turns by an Euler-angle triple in degrees, applied in the object's own frame.
    void rotate(Vec3 eulerDegrees);
    // Moves along the object's own axes.
    void translateSelf(Vec3 delta);

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose when keepWorldPose is true, else keeps the local values.
    void setParent(Transform* parent, bool keepWorldPose = true);
    const std::vector<Transform*>& children() const { return children_; }
    // The first direct child of that name. A renamed or missing child is an absent reference that
    // names this object's path and the name asked for, never a null transform.
    Transform& findChild(std::string_view name) const;
    Transform& root();

    // Grows whenever this transform or one of its ancestors changes; lets modules (physics,
    // rendering) notice moves made by code without being told.
    std::uint64_t changeStamp() const;

private:
    void touch() { ++stamp_; }

    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = Math::identity();
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t stamp_ = 0;
};

}  // namespace engine
