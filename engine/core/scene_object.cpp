/*
 * Carries activation, destroy requests and the kept flag through an object's hierarchy, leaving
 * component callbacks to the world. Switching and attaching go straight to the world, while
 * destroy only marks flags that World::processDestroys acts on later. Hierarchy questions are
 * answered by walking the parent links, so a reparented object gives current answers without any
 * cached state.
 */
#include "engine/core/scene_object.h"

#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const Transform* node = &transform_; node; node = node->parent())
        if (!node->object().active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    // Compared before and after the flag changes: under an inactive parent both are false, so no
    // component is switched.
    const bool wasActive = activeInHierarchy();
    active_ = active;
    ++world_.objectsVersion_;
    if (activeInHierarchy() != wasActive) propagateActivation(wasActive);
}

void SceneObject::propagateActivation(bool wasActive) {
    // Components switch in creation order per object, parents before children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Pending components are activated when the build ends, and doomed ones are disabled by
        // processDestroys.
        if (component.pending_ || component.destroyRequested_) continue;
        if (wasActive)
            world_.deactivate(component);
        else
            world_.activate(component);
    }
    // Copied because the callbacks may reparent or add children during the loop.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children)
        if (child->object().active_) child->object().propagateActivation(wasActive);
}

SceneObject* SceneObject::parent() const {
    return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

SceneObject& SceneObject::root() { return transform_.root().object(); }

std::string SceneObject::path() const {
    std::string result = "/" + name_;
    for (const SceneObject* up = parent(); up; up = up->parent()) result = "/" + up->name_ + result;
    return result;
}

void SceneObject::destroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    world_.destroysPending_ = true;
    // Marking the components as well makes component() skip them from now on, before anything is
    // freed.
    for (auto& component : components_) component->destroyRequested_ = true;
    for (Transform* child : transform_.children()) child->object().destroy();
}

void SceneObject::keepAcrossLoads() { root().kept_ = true; }

bool SceneObject::keptAcrossLoads() const {
    const SceneObject* top = this;
    while (top->parent()) top = top->parent();
    return top->kept_;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.object_ = this;
    if (destroyRequested_) attached.destroyRequested_ = true;
    components_.push_back(std::move(component));
    world_.registerComponent(attached);
}

}  // namespace engine
