#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/class_wide_registry.h"
#include "engine/core/missing_reference.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {

class Engine;

// The scene objects that exist now, in creation order, and the component callbacks of the frame.
// It carries out destroys at the end of the frame and shields the frame from faulty callbacks.
class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }
    // The class-wide values of this world: they begin and end with it.
    ClassWideRegistry& classWide() { return classWide_; }

    SceneObject& create(std::string name, SceneObject* parent = nullptr);

    // By name ("Player") or by path: "A/B/C" matches an object C under B under A anywhere in the
    // hierarchy, "/A/B/C" anchors A at a root. The first active match in creation order wins.
    SceneObject* find(std::string_view nameOrPath) const;
    // The same, inactive objects included.
    SceneObject* findIncludingInactive(std::string_view nameOrPath) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // The component T of the object find() answers; nullptr without such an object or component.
    template <class T>
    T* findComponent(std::string_view nameOrPath) const {
        const SceneObject* found = find(nameOrPath);
        return found ? found->component<T>() : nullptr;
    }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    std::size_t componentCount() const { return components_.size(); }

    // While a scene or template is being built, creation and enable callbacks wait until the
    // outermost build has finished, so that builders can set fields first.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };
    bool building() const { return buildDepth_ > 0; }

    // Runs a component callback; a fault in it (an absent reference, an exception) is reported
    // once per component and callback, and the frame goes on.
    template <class Callback>
    void guard(Component& component, const char* callbackName, Callback&& callback) {
        try {
            callback();
        } catch (const ReportedAbsence&) {
            // Its first reach was reported; this callback only ends.
        } catch (const MissingReference& fault) {
            reportFault(component, callbackName, "missing reference", fault.what());
        } catch (const std::exception& fault) {
            reportFault(component, callbackName, "exception", fault.what());
        } catch (...) {
            reportFault(component, callbackName, "exception", "unknown");
        }
    }

    // The phases of a frame, called by the engine in order. runStarts may also be called between
    // two deliveries of input, so that what one of them showed has started before the next.
    void runStarts();
    void runPhysicsSteps();
    void runUpdates();
    void resumeFrameRoutines();
    void resumeEndOfFrameRoutines();
    void runGuiDraws();
    void broadcastPause(bool paused);
    void broadcastQuit();
    // Carries out every destroy requested so far (and those that destroy callbacks request).
    void processDestroys();
    // Destroys every object not kept across loads, at once.
    void clearForSceneLoad();
    // Destroys everything, kept objects included.
    void clearAll();

    // Visits every active and enabled component (for modules: contacts, drawing).
    template <class Visit>
    void forEachLiveComponent(Visit&& visit) {
        const std::size_t count = components_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Component* component = components_[i]; component->activeAndEnabled_ && !component->destroyRequested_)
                visit(*component);
    }

    std::uint64_t endOfFramePhase() const { return endOfFramePhase_; }
    // Changes whenever an object is created, freed, shown or hidden: whoever keeps what it found
    // among the objects across frames (the UI's layout) can tell whether it still holds.
    std::uint64_t objectsVersion() const { return objectsVersion_; }

private:
    friend class SceneObject;
    friend class Component;

    void registerComponent(Component& component);
    void noteRoutineOwner(Component& component);
    void activate(Component& component);
    void deactivate(Component& component);
    void flushPendingCreations();
    void reportFault(Component& component, const char* callbackName, const char* kind, const char* what);
    SceneObject* findMatch(std::string_view nameOrPath, bool includeInactive) const;

    // Calls `callback` on every live, started component of `members` that has such a callback, and
    // drops those found to have none (flag): they are never called for that phase again.
    template <class Callback>
    void runPhase(std::vector<Component*>& members, bool Component::InheritedCallbacks::*flag, const char* name,
                  Callback&& callback) {
        bool inherited = false;
        const std::size_t count = members.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *members[i];
            if (!component.activeAndEnabled_ || component.destroyRequested_ || !component.started_) continue;
            guard(component, name, [&] { callback(component); });
            inherited = inherited || component.inherits_.*flag;
        }
        if (inherited) std::erase_if(members, [flag](const Component* component) { return component->inherits_.*flag; });
    }

    Engine& engine_;
    ClassWideRegistry classWide_;  // before the objects: their destroy callbacks may still read it
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    // The components that may have a frame, physics-step or GUI-draw callback, in creation order.
    std::vector<Component*> frameMembers_;
    std::vector<Component*> physicsStepMembers_;
    std::vector<Component*> guiDrawMembers_;
    std::vector<Component*> pendingCreations_;
    std::vector<Component*> routineOwners_;
    std::set<std::pair<const Component*, const char*>> reportedFaults_;
    int buildDepth_ = 0;
    bool destroysPending_ = false;
    bool startsPending_ = false;  // some component became active and has not started yet
    std::uint64_t endOfFramePhase_ = 0;
    std::uint64_t objectsVersion_ = 0;
};

}  // namespace engine
