// What a running move action costs per frame, beside a plain tweening library doing the same
// interpolation of three floats, and whether a frame of running actions allocates.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/core.h"
#include "framework/actions/c_move_to.h"

namespace {

constexpr int kMoves = 100'000;
// Long enough that no move completes however many frames the benchmark runs.
constexpr float kMoveSeconds = 100'000;
constexpr int kFrameMilliseconds = 20;

engine::Vec3 destinationOf(int i) { return {static_cast<float>(i % 100), static_cast<float>(i % 7), 1}; }

// 100 000 objects, each moved by its own action, all started and past their first frame.
void buildMoves(engine::Engine& engine) {
    for (int i = 0; i < kMoves; ++i) {
        engine::SceneObject& object = engine.world().create("Mover");
        auto& move = object.add<framework::CMoveTo>();
        move.actionWith(object, destinationOf(i), kMoveSeconds);
        move.runAction();
    }
    engine.runFrame();
}

void reportPerItem(benchmark::State& state, long allocated, long frames) {
    state.SetItemsProcessed(state.iterations() * kMoves);
    state.counters["ns_per_item"] =
        benchmark::Counter(kMoves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}

// One engine frame: every action's frame callback advances its progress and writes a position.
void MoveToFrame(benchmark::State& state) {
    engine::Engine engine(engine::EngineOptions{.fixedFrameTime = kFrameMilliseconds / 1000.0f});
    buildMoves(engine);
    long frames = 0;
    const long before = bench::heapAllocations();
    for (auto _ : state) {
        engine.runFrame();
        ++frames;
    }
    const long allocated = bench::heapAllocations() - before;
    reportPerItem(state, allocated, frames);
    if (allocated != 0) state.SkipWithError("a frame of running actions allocated on the heap");
}
BENCHMARK(MoveToFrame)->Unit(benchmark::kMillisecond);

// The same number of three-float tweens stepped by the frame time, their values written to an
// array of positions as the actions write theirs to transforms.
void TweenyFrame(benchmark::State& state) {
    using Tween = tweeny::tween<float, float, float>;
    std::vector<Tween> tweens;
    tweens.reserve(kMoves);
    for (int i = 0; i < kMoves; ++i) {
        const engine::Vec3 to = destinationOf(i);
        tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f).to(to.x, to.y, to.z).during(kMoveSeconds * 1000));
    }
    std::vector<engine::Vec3> positions(kMoves);
    long frames = 0;
    const long before = bench::heapAllocations();
    for (auto _ : state) {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            const auto& [x, y, z] = tweens[i].step(kFrameMilliseconds);
            positions[i] = {x, y, z};
        }
        benchmark::DoNotOptimize(positions.data());
        ++frames;
    }
    reportPerItem(state, bench::heapAllocations() - before, frames);
}
BENCHMARK(TweenyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
