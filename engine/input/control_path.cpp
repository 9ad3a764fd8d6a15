#include "engine/input/control_path.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

ControlPath::ControlPath(std::string_view nameOrPath) {
    anchored_ = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (anchored_) nameOrPath.remove_prefix(1);
    while (!nameOrPath.empty()) {
        const auto slash = nameOrPath.find('/');
        parts_.emplace_back(nameOrPath.substr(0, slash));
        if (slash == std::string_view::npos) break;
        nameOrPath.remove_prefix(slash + 1);
    }
}

SceneObject* ControlPath::find(const World& world, bool includeInactive) const {
    if (parts_.empty()) return nullptr;
    for (const auto& object : world.objects()) {
        if (object->destroyRequested() || !object->alive()) continue;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (names(*object)) return object.get();
    }
    return nullptr;
}

// Each upper part is matched at the nearest ancestor of that name: taking the nearest leaves the
// most ancestors for the parts above it, so no chain that fits is missed.
bool ControlPath::names(const SceneObject& object) const {
    if (object.name() != parts_.back()) return false;
    const SceneObject* above = object.parent();
    for (auto part = parts_.rbegin() + 1; part != parts_.rend(); ++part) {
        const bool top = part + 1 == parts_.rend();
        if (top && anchored_) {
            while (above && above->parent()) above = above->parent();
        } else {
            while (above && above->name() != *part) above = above->parent();
        }
        if (!above || above->name() != *part) return false;
        above = above->parent();
    }
    return !anchored_ || parts_.size() > 1 || object.parent() == nullptr;
}

}  // namespace engine
