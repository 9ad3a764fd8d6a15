#pragma once
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/missing_reference.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

// A scene object, or a component T of one, that a component reaches by a path it knows in advance
// ("/GameManager/StatsManager", "Player"): found among the active objects once, at its first use,
// and held as a weak reference from then on. A missing one is reported once, naming the path;
// later reaches end their callback without another line.
template <class T>
class PathRef {
public:
    PathRef(const Component& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
    PathRef(const PathRef&) = delete;
    PathRef& operator=(const PathRef&) = delete;

    // The target, or nullptr when there is none (nothing is reported).
    T* get() const {
        if (!looked_) {
            found_ = find();
            looked_ = true;
        }
        return found_.get();
    }
    T& require() const {
        if (T* found = get()) return *found;
        absence_.raise("no " + typeName() + " is at " + path_);
    }
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    explicit operator bool() const { return get() != nullptr; }
    const std::string& path() const { return path_; }

private:
    static constexpr bool kObject = std::is_same_v<std::remove_const_t<T>, SceneObject>;

    T* find() const {
        if constexpr (kObject)
            return owner_.world().find(path_);
        else
            return owner_.world().template findComponent<T>(path_);
    }
    static std::string typeName() { return kObject ? std::string("scene object") : TypeName::of(typeid(T)); }

    const Component& owner_;
    std::string path_;
    mutable Ref<T> found_;
    mutable bool looked_ = false;
    AbsenceReport absence_;
};

}  // namespace engine
