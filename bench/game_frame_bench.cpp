// The whole program's steady frames, headless with window, renderer, UI, audio and the game's
// services as the program assembles them: a frame on the menu and a frame of an autopilot run,
// each with its heap allocations. A steady frame allocates nothing: either benchmark fails when
// one does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "bench/support/allocation_counter.h"
#include "bench/support/game_program.h"
#include "game/scene_index.h"

namespace {

using bench::Program;
using bench::ScratchData;

// The CPU time of the whole process, all threads: the rasteriser's threads count too.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs measured frames; a frame that ends a run (the crash and its screen are no steady frames)
// and the one after it are left out of the count. Besides the wall time it reports the CPU time
// all threads spent per frame: on a software rasteriser that is the picture's cost, and it
// depends less than the wall time on how busy the machine is.
void measureFrames(benchmark::State& state, Program& program) {
    long allocations = 0, counted = 0, allocatingFrames = 0;
    const double cpuBefore = processCpuSeconds();
    bool skipNext = false;
    for (auto _ : state) {
        const bool crashedBefore = program.crashed();
        const long before = bench::heapAllocations();
        program.engine().runFrame();
        const long allocated = bench::heapAllocations() - before;
        const bool steady = !skipNext && crashedBefore == program.crashed();
        skipNext = !steady;
        if (!steady) continue;
        ++counted;
        allocations += allocated;
        if (allocated) ++allocatingFrames;
    }
    const double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["all_threads_cpu_ms"] = (processCpuSeconds() - cpuBefore) / frames * 1000;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(counted, 1L));
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["draw_calls"] = program.drawCalls();
    state.counters["ui_draw_calls"] = program.uiDrawCalls();
    if (allocations != 0) state.SkipWithError("a steady frame allocated on the heap");
}

void MenuFrame(benchmark::State& state) {
    const ScratchData data;
    Program program(data.folder());
    if (program.failure()) return state.SkipWithError(program.failure()->c_str());
    program.settleIn(game::SceneIndex::kMenu);
    measureFrames(state, program);
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

void PlayFrame(benchmark::State& state) {
    const ScratchData data;
    Program program(data.folder());
    if (program.failure()) return state.SkipWithError(program.failure()->c_str());
    program.settleIn(game::SceneIndex::kPlay);
    measureFrames(state, program);
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
