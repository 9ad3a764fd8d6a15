#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class World;

// A thing in a scene: a name, a tag, a layer, an active flag, a transform in a hierarchy and the
// components that give it behaviour. Scene objects are owned by the world and made through it.
class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // Cameras draw the objects of the layers in their mask.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Adds a component. Its creation callback runs at once, or, while a scene or template is being
    // built, when the build has finished (so that the builder can set its fields first).
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    template <class T>
    T* component() const {
        for (const auto& candidate : components_)
            if (auto* match = dynamic_cast<T*>(candidate.get()); match && !candidate->destroyRequested_) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> components() const {
        std::vector<T*> matches;
        for (const auto& candidate : components_)
            if (auto* match = dynamic_cast<T*>(candidate.get())) matches.push_back(match);
        return matches;
    }
    // The first component of the type on this object or below it, depth first.
    template <class T>
    T* componentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = component<T>()) return own;
        for (const Transform* child : transform_.children())
            if (T* found = child->object().componentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    T* componentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent())
            if (T* found = object->component<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& allComponents() const { return components_; }

    SceneObject* parent() const;
    SceneObject& root();
    // "/A/B/C" for an object C under B under the root A.
    std::string path() const;

    // Takes effect at the end of the frame, for this object and everything below it.
    void destroy();
    bool destroyRequested() const { return destroyRequested_; }
    // The object survives scene loads (with its whole hierarchy).
    void keepAcrossLoads();
    bool keptAcrossLoads() const;

private:
    friend class World;
    void attach(std::unique_ptr<Component> component);
    void propagateActivation(bool wasActive);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyRequested_ = false;
    bool kept_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::sibling() const {
    return object().component<T>();
}

template <class T>
T& Component::requireSibling() const {
    if (T* found = sibling<T>()) return *found;
    throw MissingReference(TypeName::of(typeid(T)) + " is missing on " + object().path());
}

}  // namespace engine
