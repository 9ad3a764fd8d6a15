#pragma once
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

// Where a component describes itself for the inspector: each call shows one public field with its
// live value. References show as the target's path, or "absent".
class Inspector {
public:
    virtual ~Inspector() = default;
    virtual void field(std::string_view name, bool value) = 0;
    virtual void field(std::string_view name, int value) = 0;
    virtual void field(std::string_view name, float value) = 0;
    virtual void field(std::string_view name, Vec2 value) = 0;
    virtual void field(std::string_view name, Vec3 value) = 0;
    // A colour (a Vec4 is shown as one too).
    virtual void field(std::string_view name, Color value) = 0;
    virtual void field(std::string_view name, std::string_view value) = 0;
    virtual void field(std::string_view name, const char* value) { field(name, std::string_view(value)); }
    // A reference to an object; nullptr when it is absent.
    virtual void reference(std::string_view name, const SceneObject* target) = 0;
};

}  // namespace engine
