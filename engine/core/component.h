#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Inspector;

class Collider;
class Engine;
class SceneObject;
class Transform;
class World;

// The engine's unit of logic. A component lives on one scene object and is called back by the
// engine in the frame order: creation, enable/disable, start (once, before its first frame callback,
// at its first activation), each frame, each physics step, contacts, GUI draw, application pause and
// quit, destroy. An inactive object (or one under an inactive parent) gets no frame, step or contact
// callbacks.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    Engine& engine() const;

    // A component of the same scene object.
    template <class T>
    T* sibling() const;
    // The same, for a component the object must carry: its absence is reported like an absent
    // reference (the callback ends, the frame goes on).
    template <class T>
    T& requireSibling() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return activeAndEnabled_ && !destroyRequested_; }
    bool started() const { return started_; }

    // Takes effect at the end of the frame.
    void destroy();

    // Starts a waiting routine: it runs at once up to its first wait.
    void startRoutine(Routine routine);
    void stopRoutines();
    bool hasRoutines() const { return !routines_.empty(); }

    // Shows the component's public fields with their live values in the inspector; a component
    // that does not say shows its type alone.
    virtual void describe(Inspector& /*inspector*/) const {}

    // A stored service of the engine (settings, input, audio ...); throws when it is absent. A
    // component that needs a service holds it in a ServiceRef member instead, found once and its
    // absence reported once.
    template <class T>
    T& service() const;

protected:
    Component() = default;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // The bodies of update, physicsStep and drawGui mark a class that has none of its own: the world
    // then stops calling that callback of the component, so a phase costs nothing for components
    // without it. An override therefore never calls these base bodies.
    virtual void update() { inherits_.frame = true; }
    virtual void physicsStep() { inherits_.physicsStep = true; }
    virtual void triggerContact(Collider& /*other*/) {}
    virtual void solidContact(Collider& /*other*/) {}
    virtual void drawGui() { inherits_.guiDraw = true; }
    virtual void applicationPaused(bool /*paused*/) {}
    virtual void applicationQuitting() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class ComponentDispatch;

    void resumeRoutines(Routine::Wait phase);

    SceneObject* object_ = nullptr;
    std::vector<Routine> routines_;
    bool enabled_ = true;
    bool pending_ = false;           // created during a build, callbacks not yet run
    bool created_ = false;           // the creation callback has run
    bool activeAndEnabled_ = false;  // enabled on an active object, enable callback run
    bool started_ = false;
    bool destroyRequested_ = false;
    bool resumingRoutines_ = false;
    bool stopRoutinesPending_ = false;
    struct InheritedCallbacks {
        bool frame = false;
        bool physicsStep = false;
        bool guiDraw = false;
    } inherits_;
};

}  // namespace engine

// The template members are defined in scene_object.h (sibling) and engine.h (service).
