// What one physics step costs with the colliders of the play scene, against a step of an empty
// physics world measured in turns with it. Every frame advances 0.02 s, so every frame runs
// exactly one step (with its contact delivery); the frame's own cost is in both figures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr int kObstacleSets = 20;
constexpr int kCollidersPerSet = 10;
constexpr float kSegmentLength = 200;
constexpr float kRadius = 6;
const engine::Vec3 kParking{0, -1000, 0};

// Flies the player along the track at the run's speed and brings it back to the start after
// the second segment, so that it keeps crossing entry triggers.
class Flight : public engine::Component {
protected:
    void update() override {
        if (transform().position().z > 2 * kSegmentLength) transform().setPosition({0, kRadius + 0.9f, 1});
        requireSibling<engine::RigidBody>().setVelocity({0, 0, 30});
    }
};

// Counts the contacts the player gets, so the benchmark can show that they happened.
class ContactCount : public engine::Component {
public:
    int contacts = 0;

protected:
    void triggerContact(engine::Collider&) override { ++contacts; }
};

struct PhysicsScene {
    engine::Engine engine{engine::EngineOptions{.fixedFrameTime = engine::Time::kPhysicsStep, .seed = 1}};
    std::unique_ptr<engine::PhysicsModule> physics;
    ContactCount* player = nullptr;

    PhysicsScene() {
        engine.log().setEchoToStandardError(false);
        physics = std::make_unique<engine::PhysicsModule>(engine);
        engine.addModule(*physics);
    }
    ~PhysicsScene() { engine.shutdown(); }

    void buildPlayScene() {
        engine::World& world = engine.world();
        for (int segment = 0; segment < 2; ++segment) {
            engine::SceneObject& track = world.create("Track " + std::to_string(segment + 1));
            track.transform().setPosition({0, 0, segment * kSegmentLength});
            engine::SceneObject& entry = world.create("EntryPoint", &track);
            entry.transform().setLocalPosition({0, 0, 2});
            entry.add<engine::BoxCollider>(engine::Vec3(30, 30, 4)).setTrigger(true);
        }
        // The pool: every set parked out of the way, two of them standing on the segments.
        for (int set = 0; set < kObstacleSets; ++set) {
            engine::SceneObject& root = world.create("Obstacle Set " + std::to_string(set));
            root.transform().setPosition(set < 2 ? engine::Vec3(0, 0, set * kSegmentLength) : kParking);
            for (int piece = 0; piece < kCollidersPerSet; ++piece) {
                engine::SceneObject& block = world.create("Block", &root);
                const float angle = static_cast<float>(piece * 36) * engine::Math::kDegToRad;
                block.transform().setLocalPosition(
                    {std::sin(angle) * (kRadius + 1.5f), std::cos(angle) * (kRadius + 1.5f), 40.0f + piece * 15.0f});
                block.transform().setLocalRotation(engine::Math::angleAxis(piece * -36.0f, {0, 0, 1}));
                if (piece % 2 == 0)
                    block.add<engine::BoxCollider>(engine::Vec3(2, 3, 1.6f));
                else
                    block.add<engine::ConvexCollider>(std::vector<engine::Vec3>{
                        {-1, -1.5f, -0.8f}, {1, -1.5f, -0.8f}, {-1, -1.5f, 0.8f}, {1, -1.5f, 0.8f}, {-1, 1.5f, 0.8f},
                        {1, 1.5f, 0.8f}});
            }
        }
        engine::SceneObject& ship = world.create("Player");
        ship.transform().setPosition({0, kRadius + 0.9f, 1});
        auto& body = ship.add<engine::RigidBody>();
        body.setUseGravity(false);
        body.setConstraints(engine::FreezeRotation);
        ship.add<engine::BoxCollider>(engine::Vec3(1.4f, 0.5f, 2.0f)).setTrigger(true);
        ship.add<Flight>();
        player = &ship.add<ContactCount>();
    }
};

// Seconds one frame (one step) takes.
double timedFrame(engine::Engine& engine) {
    const auto begin = std::chrono::steady_clock::now();
    engine.runFrame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Each iteration runs a frame of the play scene's physics and then one of an empty physics
// world, so that both see the same machine load.
void PlaySceneStep(benchmark::State& state) {
    PhysicsScene empty;
    PhysicsScene scene;
    scene.buildPlayScene();
    for (int i = 0; i < 50; ++i) {  // everything joined the world and settled
        scene.engine.runFrame();
        empty.engine.runFrame();
    }
    const long allocatedBefore = bench::heapAllocations();
    double sceneSeconds = 0, emptySeconds = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        sceneSeconds += timedFrame(scene.engine);
        emptySeconds += timedFrame(empty.engine);
        ++steps;
    }
    state.counters["allocations_per_step"] =
        static_cast<double>(bench::heapAllocations() - allocatedBefore) / static_cast<double>(2 * steps);
    state.counters["colliders"] = static_cast<double>(scene.physics->physics().colliderCount());
    state.counters["step_us"] = sceneSeconds / steps * 1e6;
    state.counters["empty_step_us"] = emptySeconds / steps * 1e6;
    state.counters["ratio_to_empty"] = sceneSeconds / emptySeconds;
    state.counters["player_contacts"] = scene.player->contacts;
}
BENCHMARK(PlaySceneStep)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
