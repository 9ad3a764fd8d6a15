#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/math.h"

namespace engine {

class SceneObject;
class World;

// A named builder that creates a fresh object tree; "a copy of a template at p with rotation r"
// is a build followed by placing its root.
class Template {
public:
    using Builder = std::function<SceneObject&(World&)>;

    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

    // A copy placed at the position, keeping the rotation the builder gave it.
    SceneObject& instantiate(World& world, Vec3 position) const;
    SceneObject& instantiate(World& world, Vec3 position, Quat rotation) const;

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
