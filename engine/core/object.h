#pragma once
#include <memory>

namespace engine {

// Shared between an object and every reference to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

// Base of everything a weak reference can point at: scene objects and components.
class Object {
public:
    Object() : lifetime_(std::make_shared<Lifetime>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifetime_->alive = false; }

    // False from the moment the destroy takes effect (the end of the frame it was requested in).
    bool alive() const { return lifetime_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

protected:
    void markDestroyed() { lifetime_->alive = false; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
