// What one frame of the engine costs per component, and whether a steady frame allocates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/core.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kComponentsPerObject = 10;

// A component with a frame and a physics-step callback doing a little arithmetic.
class Ticker : public engine::Component {
public:
    float elapsed = 0;
    int steps = 0;

protected:
    void update() override { elapsed += engine().time().deltaTime(); }
    void physicsStep() override { ++steps; }
};

void buildScene(engine::Engine& engine) {
    for (int i = 0; i < kObjects; ++i) {
        engine::SceneObject& object = engine.world().create("Object " + std::to_string(i));
        for (int j = 0; j < kComponentsPerObject; ++j) object.add<Ticker>();
    }
    engine.runFrame();  // starts
}

void FramePerComponent(benchmark::State& state) {
    engine::Engine engine(engine::EngineOptions{.fixedFrameTime = 1.0f / 60});
    buildScene(engine);
    for (auto _ : state) engine.runFrame();
    state.SetItemsProcessed(state.iterations() * kObjects * kComponentsPerObject);
    state.SetLabel("items: components");
}
BENCHMARK(FramePerComponent)->Unit(benchmark::kMicrosecond);

// The components' own work without the engine around it: the same objects' callbacks called
// straight from a list, the baseline that shows what the frame loop itself adds.
class DirectTicker {
public:
    virtual ~DirectTicker() = default;
    virtual void update(float deltaTime) { elapsed += deltaTime; }
    virtual void physicsStep() { ++steps; }
    float elapsed = 0;
    int steps = 0;
};

void DirectCallsPerComponent(benchmark::State& state) {
    std::vector<std::unique_ptr<DirectTicker>> tickers;
    for (int i = 0; i < kObjects * kComponentsPerObject; ++i) tickers.push_back(std::make_unique<DirectTicker>());
    for (auto _ : state) {
        for (auto& ticker : tickers) ticker->physicsStep();
        for (auto& ticker : tickers) ticker->update(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects * kComponentsPerObject);
}
BENCHMARK(DirectCallsPerComponent)->Unit(benchmark::kMicrosecond);

void SteadyFrameAllocations(benchmark::State& state) {
    engine::Engine engine(engine::EngineOptions{.fixedFrameTime = 1.0f / 60});
    buildScene(engine);
    for (int i = 0; i < 10; ++i) engine.runFrame();
    long frames = 0;
    const long before = bench::heapAllocations();
    for (auto _ : state) {
        engine.runFrame();
        ++frames;
    }
    const long counted = bench::heapAllocations() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(counted) / static_cast<double>(frames);
    if (counted != 0) state.SkipWithError("a steady frame allocated on the heap");
}
BENCHMARK(SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
