#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class World;

// How a scripted `click` names its control: a name, or a path "A/B/C" that names an object C
// anywhere below an object B anywhere below an object A; a leading '/' makes A a root. The first
// match in creation order wins. Looser than the world's find, whose path is the exact parent
// chain, so that a script keeps working when a screen wraps its buttons in another object.
class ControlPath {
public:
    explicit ControlPath(std::string_view nameOrPath);

    // The first live object the path names; inactive ones (or below inactive parents) only when asked.
    SceneObject* find(const World& world, bool includeInactive) const;

private:
    bool names(const SceneObject& object) const;

    std::vector<std::string> parts_;  // from the top down
    bool anchored_ = false;
};

}  // namespace engine
