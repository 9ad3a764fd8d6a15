#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_fixture.h"

namespace testing_support {

// An engine with a fixed frame time and the physics module added.
class PhysicsFixture {
public:
    explicit PhysicsFixture(float frameTime = 0.02f) : fixture_(frameTime) {
        physics_ = std::make_unique<engine::PhysicsModule>(engine());
        engine().addModule(*physics_);
    }

    engine::Engine& engine() { return fixture_.engine(); }
    engine::World& world() { return fixture_.world(); }
    void frames(int count) { fixture_.frames(count); }
    const std::vector<std::string>& log() const { return fixture_.log(); }

private:
    // Declared first: the module outlives the engine's shutdown.
    std::unique_ptr<engine::PhysicsModule> physics_;
    EngineFixture fixture_;
};

// Writes "<frame>: <own object> trigger|solid <other object>" for every contact it receives, and
// runs an optional reaction after writing.
class ContactLog : public engine::Component {
public:
    std::function<void(engine::Collider& other)> react;

protected:
    void triggerContact(engine::Collider& other) override { note("trigger", other); }
    void solidContact(engine::Collider& other) override { note("solid", other); }

private:
    void note(const char* kind, engine::Collider& other) {
        engine().log().write(std::to_string(engine().time().frameCount()) + ": " + object().name() + " " + kind +
                             " " + other.object().name());
        if (react) react(other);
    }
};

// Sets its body's velocity every frame, as the game's controls do.
class SteadyFlight : public engine::Component {
public:
    engine::Vec3 velocity{0, 0, 10};

protected:
    void update() override { requireSibling<engine::RigidBody>().setVelocity(velocity); }
};

}  // namespace testing_support
