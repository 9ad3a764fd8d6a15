#pragma once
#include <memory>

#include "engine/core/engine_module.h"

namespace engine {

class PhysicsWorld;

// The physics of the frame. Each fixed step runs one step of the physics world and then the
// contact callbacks of the contacts that began in it. Poses: after every step each moving body's
// transform holds its simulated pose, which is what frame callbacks read; in the render phase
// the module moves each body to where it stands between its last two steps, for drawing, and puts
// it back at the end of the frame. A body moving at constant velocity thus moves by the same
// distance on every frame drawn, whatever the frame rate. Add it before the renderer, so that its
// render hook runs first, and keep it until the engine has shut down.
class PhysicsModule : public EngineModule {
public:
    // Provides the physics world as a service and takes in the colliders and bodies that exist.
    explicit PhysicsModule(Engine& engine);
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    PhysicsWorld& physics() { return *physics_; }

    void beginFrame(Engine& engine) override;
    void fixedStep(Engine& engine) override;
    void render(Engine& engine) override;
    void endFrame(Engine& engine) override;
    void shutdown(Engine& engine) override;

private:
    std::shared_ptr<PhysicsWorld> physics_;
    // The game time not yet simulated, kept the way the engine keeps it, for interpolation.
    double timeOwed_ = 0;
};

}  // namespace engine
