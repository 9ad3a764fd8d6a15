// What a running move action costs per frame and per item, beside a plain tweening library doing
// the same interpolation of three floats, at 1k to 1M items. The two run interleaved, count by
// count, so that a machine whose load changes during the run loads both alike; the program ends by
// printing our cost per item as a ratio of the library's at each count. A frame of running actions
// must not allocate.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/core.h"
#include "framework/actions/c_move_to.h"

namespace {

constexpr int kCounts[] = {1'000, 10'000, 100'000, 1'000'000};
// Long enough that no move completes however many frames the benchmark runs.
constexpr float kMoveSeconds = 100'000;
constexpr int kFrameMilliseconds = 20;

engine::Vec3 destinationOf(int i) { return {static_cast<float>(i % 100), static_cast<float>(i % 7), 1}; }

// `count` objects, each moved by its own action, all started and past their first frame.
void buildMoves(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = engine.world().create("Mover");
        auto& move = object.add<framework::CMoveTo>();
        move.actionWith(object, destinationOf(i), kMoveSeconds);
        move.runAction();
    }
    engine.runFrame();
}

void reportPerItem(benchmark::State& state, int count, long allocated, long frames) {
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_item"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}

// One engine frame: every action's frame callback advances its progress and writes a position.
void MoveToFrame(benchmark::State& state, int count) {
    engine::Engine engine(engine::EngineOptions{.fixedFrameTime = kFrameMilliseconds / 1000.0f});
    buildMoves(engine, count);
    long frames = 0;
    const long before = bench::heapAllocations();
    for (auto _ : state) {
        engine.runFrame();
        ++frames;
    }
    const long allocated = bench::heapAllocations() - before;
    reportPerItem(state, count, allocated, frames);
    if (allocated != 0) state.SkipWithError("a frame of running actions allocated on the heap");
}

// The same number of three-float tweens stepped by the frame time, their values written to an
// array of positions as the actions write theirs to transforms.
void TweenyFrame(benchmark::State& state, int count) {
    using Tween = tweeny::tween<float, float, float>;
    std::vector<Tween> tweens;
    tweens.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const engine::Vec3 to = destinationOf(i);
        tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f).to(to.x, to.y, to.z).during(kMoveSeconds * 1000));
    }
    std::vector<engine::Vec3> positions(static_cast<std::size_t>(count));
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
    reportPerItem(state, count, bench::heapAllocations() - before, frames);
}

// Keeps each run's cost per item as it reports it, for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto found = run.counters.find("ns_per_item");
            // The inverted rate arrives in seconds per item.
            if (found != run.counters.end()) nsPerItem_[run.benchmark_name()] = found->second.value * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        std::printf("\nCMoveTo per item against tweeny, measured in this run:\n");
        for (const int count : kCounts) {
            const auto ours = nsPerItem_.find("MoveToFrame/" + std::to_string(count));
            const auto theirs = nsPerItem_.find("TweenyFrame/" + std::to_string(count));
            if (ours == nsPerItem_.end() || theirs == nsPerItem_.end()) continue;
            std::printf("  %8d items: %6.1f ns against %6.1f ns = %.2fx\n", count, ours->second, theirs->second,
                        ours->second / theirs->second);
        }
    }

private:
    std::map<std::string, double> nsPerItem_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const int count : kCounts) {
        const std::string suffix = "/" + std::to_string(count);
        benchmark::RegisterBenchmark(("MoveToFrame" + suffix).c_str(), MoveToFrame, count)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("TweenyFrame" + suffix).c_str(), TweenyFrame, count)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
