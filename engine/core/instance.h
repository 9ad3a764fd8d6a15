#pragma once
#include <memory>

#include "engine/core/ref.h"

namespace engine {

// A class-wide reference to the newest component of a class, such as GameManager::instance. The
// reference itself lives in the class-wide registry of the world that component belongs to; this
// handle only points at it. So the newest assignment wins, and it reads as absent once its
// component is destroyed and once its world has ended, with nothing for a test to reset.
template <class T>
class Instance {
public:
    Instance& operator=(T* newest) {
        if (!newest) {
            reset();
            return *this;
        }
        std::shared_ptr<Ref<T>> slot = newest->world().classWide().template slot<Ref<T>>();
        *slot = newest;
        slot_ = slot;
        return *this;
    }
    void reset() {
        if (const std::shared_ptr<Ref<T>> slot = slot_.lock()) slot->reset();
    }

    T* get() const {
        const std::shared_ptr<Ref<T>> slot = slot_.lock();
        return slot ? slot->get() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    // Reaching through an absent instance is reported like any absent reference.
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    T& require() const {
        const std::shared_ptr<Ref<T>> slot = slot_.lock();
        return slot ? slot->require() : Ref<T>().require();
    }
    operator Ref<T>() const { return Ref<T>(get()); }

    friend bool operator==(const Instance& a, const T* b) { return a.get() == b; }

private:
    std::weak_ptr<Ref<T>> slot_;
};

}  // namespace engine
