#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

#include "bench/support/allocation_counter.h"
#include "bench/support/game_program.h"
#include "engine/render/camera.h"
#include "game/scene_index.h"

namespace {

using bench::Program;
using bench::ScratchData;

// One frame, waited for until the GL has drawn it. Headless, the swap of the offscreen surface
// presents nothing and so waits for nothing; a display's swap would wait for the picture.
void frameDrawn(engine::Engine& engine) {
    engine.runFrame();
    glFinish();
}

// Seconds one frame takes to run and be drawn.
double timedFrame(engine::Engine& engine) {
    const auto begin = std::chrono::steady_clock::now();
    frameDrawn(engine);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The game's own play scene under way (the autopilot steering), 300 frames after it was loaded.
void startRun(Program& program) { program.settleIn(game::SceneIndex::kPlay); }

// A play-scene frame at 1280 × 720, against a bare clear-and-swap frame measured in the same run:
// after every scene frame the same world runs a frame whose run camera draws nothing (its clear,
// the HUD, the frame's own work and the swap). Taking the two in turns keeps the ratio steady on a
// machine whose load changes while the benchmark runs. A crash starts a fresh run, unmeasured.
void PlaySceneFrame(benchmark::State& state) {
    const ScratchData data;
    Program program(data.folder());
    if (program.failure()) return state.SkipWithError(program.failure()->c_str());
    if (!program.render().window().hasGl()) return state.SkipWithError("no OpenGL ES 3 context");
    startRun(program);

    const long allocatedBefore = bench::heapAllocations();
    double sceneSeconds = 0, bareSeconds = 0;
    engine::Renderer::Stats stats;
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine::Camera& camera = *engine::Camera::main(program.engine().world());
        sceneSeconds += timedFrame(program.engine());
        stats = program.render().renderer().stats();
        state.PauseTiming();
        const std::uint32_t everything = camera.cullingMask;
        camera.cullingMask = 0;
        bareSeconds += timedFrame(program.engine());
        camera.cullingMask = everything;
        if (program.crashed()) startRun(program);
        state.ResumeTiming();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::heapAllocations() - allocatedBefore) / static_cast<double>(2 * frames);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["ui_draw_calls"] = stats.overlayDrawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["bare_ms"] = bareSeconds / frames * 1000;
    state.counters["frame_ms"] = sceneSeconds / frames * 1000;
    state.counters["ratio_to_bare"] = sceneSeconds / bareSeconds;
}
BENCHMARK(PlaySceneFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

// `--picture FILE`: saves the picture of the run's 30th frame as a PNG instead of measuring.
bool savePicture(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--picture") != 0) continue;
        const ScratchData data;
        Program program(data.folder());
        if (program.failure()) {
            std::cerr << *program.failure() << "\n";
            return true;
        }
        startRun(program);
        program.render().renderer().requestScreenshot(program.engine().time().frameCount() + 30, argv[i + 1]);
        program.frames(30);
        std::cout << "frame 30 of the run: " << program.render().renderer().stats().drawCalls << " draw calls\n";
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (savePicture(argc, argv)) return 0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
