/*
 * Keeps a component's enabled flag, its request to be destroyed and its waiting routines. Enabling
 * acts through the world at once, while destroy only leaves marks for later. A routine runs first
 * in startRoutine and then from resumeRoutines; during that pass the list may grow, but removals
 * wait until its end.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

World& Component::world() const { return object_->world(); }

Engine& Component::engine() const { return object_->world().engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A component still being built, due for destruction or on an inactive object only keeps the
    // new flag.
    if (pending_ || destroyRequested_ || !object_->activeInHierarchy()) return;
    if (enabled)
        world().activate(*this);
    else
        world().deactivate(*this);
}

void Component::destroy() {
    if (destroyRequested_) return;
    // From here isActiveAndEnabled answers false, so startRoutine refuses new routines although
    // the component still exists.
    destroyRequested_ = true;
    world().destroysPending_ = true;
}

void Component::startRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        engine().log().engine("a waiting routine was not started: " + TypeName::of(typeid(*this)) + " on " +
                              object_->path() + " is inactive");
        return;
    }
    world().noteRoutineOwner(*this);
    routines_.push_back(std::move(routine));
    routines_.back().resume(engine().time().frameCount(), world().endOfFramePhase());
}

void Component::stopRoutines() {
    // The call may come from a routine that is running; clearing the list now would destroy it in
    // the middle of its own run.
    if (resumingRoutines_) {
        stopRoutinesPending_ = true;
        return;
    }
    routines_.clear();
}

void Component::resumeRoutines(Routine::Wait phase) {
    const std::int64_t frame = engine().time().frameCount();
    const std::uint64_t endOfFrame = world().endOfFramePhase();
    resumingRoutines_ = true;
    // Done in a destructor so that it also happens when a routine throws; otherwise
    // resumingRoutines_ would stay set and later stops would only be noted.
    struct Reset {
        Component& owner;
        ~Reset() {
            owner.resumingRoutines_ = false;
            if (owner.stopRoutinesPending_) {
                owner.stopRoutinesPending_ = false;
                owner.routines_.clear();
            }
            std::erase_if(owner.routines_, [](const Routine& routine) { return routine.finished(); });
        }
    } reset{*this};
    // Indexing, not iterators: a routine may start another one, which grows the list.
    for (std::size_t i = 0; i < routines_.size() && !stopRoutinesPending_; ++i) {
        // A routine started during this pass is reached too, and goes on only if its first wait is
        // already over.
        const bool ready = phase == Routine::Wait::EndOfFrame ? routines_[i].readyAtEndOfFrame(endOfFrame)
                                                              : routines_[i].readyInFrame(frame);
        if (ready) routines_[i].resume(frame, endOfFrame);
    }
}

}  // namespace engine
