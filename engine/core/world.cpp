/*
 * Owns the scene objects and takes their components through creation, enabling, start, the frame
 * phases and destruction. Components belong to their objects, while the world keeps plain pointers
 * to them in several lists, so those lists must be compacted before a component is freed. Work
 * that must not happen in the middle of a callback is deferred: a BuildScope holds back creation,
 * startsPending_ announces components for runStarts, and destroy requests wait for
 * processDestroys.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

World::World(Engine& engine) : engine_(engine) {}

// Goes through the normal destroy rounds, so live components still get their disable and destroy
// callbacks while the world's lists exist.
World::~World() { clearAll(); }

SceneObject& World::create(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    ++objectsVersion_;
    SceneObject& created = *objects_.back();
    if (parent) {
        // Keeps the fresh local values, which puts the new object at the parent's origin instead
        // of the world's.
        created.transform().setParent(&parent->transform(), false);
        // The parent's destroy has already walked its children, so a later child has to be marked
        // here.
        if (parent->destroyRequested_) created.destroy();
    }
    return created;
}

// ---- finding ----

namespace {

// "A/B" gives A and B, and "A//B" keeps an empty middle part. A trailing slash adds nothing: after
// "A/" the rest is empty and the loop ends.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Compares from the last part upwards. For /A/B/C the parts B, C match when not anchored; anchored
// they fail, because the walk stops at A and not above a root.
bool matchesPath(const SceneObject& object, const std::vector<std::string_view>& parts, bool anchored) {
    const SceneObject* node = &object;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!node || node->name() != *part) return false;
        node = node->parent();
    }
    return !anchored || node == nullptr;
}

}  // namespace

// The first match in creation order wins. An empty name or a lone "/" leaves no parts and finds
// nothing.
SceneObject* World::findMatch(std::string_view nameOrPath, bool includeInactive) const {
    const bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    const std::vector<std::string_view> parts = splitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    for (const auto& object : objects_) {
        if (object->destroyRequested_ || !object->alive()) continue;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (matchesPath(*object, parts, anchored)) return object.get();
    }
    return nullptr;
}

SceneObject* World::find(std::string_view nameOrPath) const { return findMatch(nameOrPath, false); }

SceneObject* World::findIncludingInactive(std::string_view nameOrPath) const { return findMatch(nameOrPath, true); }

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& object : objects_)
        if (object->tag() == tag && !object->destroyRequested_ && object->activeInHierarchy())
            found.push_back(object.get());
    return found;
}

// ---- creation and activation ----

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
    // Builds nest, and an inner scope only lowers the depth; creation callbacks wait until the
    // outermost one closes.
    if (--world_.buildDepth_ == 0) world_.flushPendingCreations();
}

void World::registerComponent(Component& component) {
    components_.push_back(&component);
    frameMembers_.push_back(&component);
    physicsStepMembers_.push_back(&component);
    guiDrawMembers_.push_back(&component);
    if (building()) {
        component.pending_ = true;
        pendingCreations_.push_back(&component);
    } else if (component.object().activeInHierarchy() && !component.destroyRequested_) {
        activate(component);
    }
}

void World::flushPendingCreations() {
    // Creation callbacks may build more (a template copied from a creation callback); those join
    // the end of the list and run in turn.
    for (std::size_t i = 0; i < pendingCreations_.size(); ++i) {
        Component& component = *pendingCreations_[i];
        // Cleared even when activation is skipped, since propagateActivation passes over pending
        // components. One on an inactive object then gets its creation callback when the object
        // first becomes active.
        component.pending_ = false;
        if (!component.destroyRequested_ && component.object().activeInHierarchy()) activate(component);
    }
    pendingCreations_.clear();
}

void World::activate(Component& component) {
    if (!component.created_) {
        // Set before the call, so a creation callback that switches its object off and on again
        // does not run a second time.
        component.created_ = true;
        guard(component, "creation", [&] { component.onCreate(); });
        // The creation callback may have deactivated or destroyed what it sits on.
        if (component.destroyRequested_ || !component.object().activeInHierarchy()) return;
    }
    if (component.enabled_ && !component.activeAndEnabled_) {
        component.activeAndEnabled_ = true;
        // A component starts once in its life, so enabling it again after a start does not ask for
        // another scan.
        if (!component.started_) startsPending_ = true;
        guard(component, "enable", [&] { component.onEnable(); });
    }
}

void World::deactivate(Component& component) {
    if (!component.activeAndEnabled_) return;
    // Cleared before the disable callback, so a nested deactivation returns at once. Routines stop
    // first and cannot resume into a disabled component.
    component.activeAndEnabled_ = false;
    component.stopRoutines();
    guard(component, "disable", [&] { component.onDisable(); });
}

void World::noteRoutineOwner(Component& component) {
    // Must be called before the new routine is added: a component that already has routines is
    // taken to be listed, which also spares the search.
    if (!component.hasRoutines() && std::find(routineOwners_.begin(), routineOwners_.end(), &component) == routineOwners_.end())
        routineOwners_.push_back(&component);
}

// ---- frame phases ----

void World::runStarts() {
    if (!startsPending_) return;
    // Lowered before the loop so that a start callback can raise it again. A component it enables
    // further down the list starts in this pass, one already passed starts at the next call.
    startsPending_ = false;
    // Indexing, not iterators: a start callback may add components, which start in this phase too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.started_ || !component.isActiveAndEnabled()) continue;
        component.started_ = true;
        guard(component, "start", [&] { component.start(); });
    }
}

void World::runPhysicsSteps() {
    runPhase(physicsStepMembers_, &Component::InheritedCallbacks::physicsStep, "physics step",
             [](Component& component) { component.physicsStep(); });
}

void World::runUpdates() {
    runPhase(frameMembers_, &Component::InheritedCallbacks::frame, "frame",
             [](Component& component) { component.update(); });
}

void World::resumeFrameRoutines() {
    // The count is fixed first, so owners added by a resumed routine wait for a later pass.
    // Indexing stays valid when the list grows.
    const std::size_t count = routineOwners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& owner = *routineOwners_[i];
        if (owner.isActiveAndEnabled() && owner.hasRoutines())
            guard(owner, "waiting routine", [&] { owner.resumeRoutines(Routine::Wait::NextFrame); });
    }
}

void World::resumeEndOfFrameRoutines() {
    // Raised before resuming, because an end-of-frame wait needs a phase above its stamp: a wait
    // stamped 4 is ready in phase 5, and one stamped 5 has to wait for 6.
    ++endOfFramePhase_;
    const std::size_t count = routineOwners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& owner = *routineOwners_[i];
        if (owner.isActiveAndEnabled() && owner.hasRoutines())
            guard(owner, "waiting routine", [&] { owner.resumeRoutines(Routine::Wait::EndOfFrame); });
    }
}

void World::runGuiDraws() {
    runPhase(guiDrawMembers_, &Component::InheritedCallbacks::guiDraw, "GUI draw",
             [](Component& component) { component.drawGui(); });
}

void World::broadcastPause(bool paused) {
    forEachLiveComponent([&](Component& component) {
        guard(component, "application pause", [&] { component.applicationPaused(paused); });
    });
}

void World::broadcastQuit() {
    forEachLiveComponent([&](Component& component) {
        guard(component, "application quit", [&] { component.applicationQuitting(); });
    });
}

// ---- destroying ----

void World::processDestroys() {
    while (destroysPending_) {
        destroysPending_ = false;
        // Destroy callbacks first, in creation order; they may request further destroys. What they
        // request waits for the next round: an object may only go once its components have had
        // their own destroy callbacks, or the component list would keep pointers into it.
        std::vector<Component*> doomed;
        for (Component* component : components_)
            if (component->destroyRequested_ && component->alive()) doomed.push_back(component);
        std::vector<SceneObject*> doomedObjects;
        for (const auto& object : objects_)
            if (object->destroyRequested_ && object->alive()) doomedObjects.push_back(object.get());
        for (Component* component : doomed) {
            // An active component gets its disable callback before its destroy callback.
            if (component->activeAndEnabled_) deactivate(*component);
            // Also covers components that were not active, for which deactivate did not run.
            component->stopRoutines();
            // A component whose creation callback never ran, for example on an object that was
            // never active, gets no destroy callback either.
            if (component->created_) guard(*component, "destroy", [&] { component->onDestroy(); });
            component->markDestroyed();
        }
        // Marked after all component callbacks of this round, so those still see their objects as
        // alive.
        for (SceneObject* object : doomedObjects) object->markDestroyed();

        // Then free them. Lists are compacted, keeping creation order.
        const auto dead = [](const Component* component) { return !component->alive(); };
        // These tests read through the pointers, so every list has to be compacted before the
        // components themselves are freed from their objects below.
        std::erase_if(components_, dead);
        std::erase_if(frameMembers_, dead);
        std::erase_if(physicsStepMembers_, dead);
        std::erase_if(guiDrawMembers_, dead);
        std::erase_if(pendingCreations_, [](Component* component) { return !component->alive(); });
        std::erase_if(routineOwners_, [](Component* component) { return !component->alive(); });
        // Faults are keyed by address. A new component could be allocated at the same one, and an
        // old entry would silence its first report.
        std::erase_if(reportedFaults_, [&](const auto& fault) {
            return std::find(doomed.begin(), doomed.end(), fault.first) != doomed.end();
        });
        for (const auto& object : objects_)
            std::erase_if(object->components_, [](const auto& component) { return !component->alive(); });
        // Children go before their parents so that no transform outlives the hierarchy it points into.
        std::vector<std::unique_ptr<SceneObject>> freed;
        std::erase_if(objects_, [&](std::unique_ptr<SceneObject>& object) {
            if (object->alive()) return false;
            freed.push_back(std::move(object));
            return true;
        });
        if (!freed.empty()) ++objectsVersion_;
        // Freed from the back, so the latest created goes first and a child made after its parent
        // is gone before it.
        while (!freed.empty()) {
            freed.back().reset();
            freed.pop_back();
        }
    }
}

void World::clearForSceneLoad() {
    // Marks only, so the list does not change during the loop. The kept flag is read from the
    // root, which spares or dooms a hierarchy as a whole.
    for (const auto& object : objects_)
        if (!object->keptAcrossLoads()) object->destroy();
    processDestroys();
}

// Unlike a scene load, this takes the kept objects too.
void World::clearAll() {
    for (const auto& object : objects_) object->destroy();
    processDestroys();
}

void World::reportFault(Component& component, const char* callbackName, const char* kind, const char* what) {
    // One line per component and callback name: an update that fails in every frame is logged the
    // first time only.
    if (!reportedFaults_.emplace(&component, callbackName).second) return;
    engine_.log().engine(std::string(kind) + " in " + TypeName::of(typeid(component)) + " on " +
                         component.object().path() + " during " + callbackName + ": " + what);
}

}  // namespace engine
