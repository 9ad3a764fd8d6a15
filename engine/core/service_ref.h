#pragma once
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/missing_reference.h"

namespace engine {

// A service of the engine (stored settings, input, audio ...) that a component keeps in a named
// member, looked up once, at its first use: the services exist before any scene is built and
// outlive every object. A missing service is reported once; later reaches end their callback
// without another line.
template <class T>
class ServiceRef {
public:
    explicit ServiceRef(const Component& owner) : owner_(owner) {}
    ServiceRef(const ServiceRef&) = delete;
    ServiceRef& operator=(const ServiceRef&) = delete;

    // The service, or nullptr for one the component can do without (nothing is reported).
    T* get() const {
        if (!looked_) {
            found_ = owner_.engine().template findService<T>();
            looked_ = true;
        }
        return found_;
    }
    T& require() const {
        if (T* found = get()) return *found;
        absence_.raise("the service " + TypeName::of(typeid(T)) + " is absent");
    }
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    const Component& owner_;
    mutable T* found_ = nullptr;
    mutable bool looked_ = false;
    AbsenceReport absence_;
};

}  // namespace engine
