#pragma once
#include <string_view>
#include <type_traits>

#include "engine/core/inspector.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {

// Shows a weak reference in the inspector as its target's object: the path, or "absent" once the
// target is gone (or was never set).
template <class T>
void describeReference(Inspector& inspector, std::string_view name, const Ref<T>& reference) {
    const T* target = reference.get();
    if constexpr (std::is_base_of_v<SceneObject, T>)
        inspector.reference(name, target);
    else
        inspector.reference(name, target ? &target->object() : nullptr);
}

}  // namespace engine
