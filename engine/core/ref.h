#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/missing_reference.h"
#include "engine/core/object.h"

namespace engine {

class TypeName {
public:
    static std::string of(const std::type_info& type);
};

// A weak handle to a scene object or component. It reads as absent once its target is destroyed;
// reaching through an absent handle throws MissingReference, which the engine reports and survives.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) lifetime_ = static_cast<const Object*>(target)->lifetime();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return lifetime_ && lifetime_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }

    T& require() const {
        T* target = get();
        if (!target) throw MissingReference("a reference to " + TypeName::of(typeid(T)) + " is absent");
        return *target;
    }

    void reset() {
        target_ = nullptr;
        lifetime_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Lifetime> lifetime_;
};

}  // namespace engine
