#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "bench/render_play_scene.h"
#include "bench/support/allocation_counter.h"
#include "engine/render/render_setup.h"

namespace {

struct Headless {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::RenderSetup> render;

    explicit Headless(int width = 1280, int height = 720) {
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 1});
        engine->log().setEchoToStandardError(false);
        engine::RenderOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        render = std::make_unique<engine::RenderSetup>(*engine, options);
    }
    ~Headless() {
        render.reset();
        engine.reset();
    }
};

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

// A play-scene frame at 1280 × 720, against a bare clear-and-swap frame measured in the same run:
// after every scene frame the same world runs a frame whose camera draws nothing (its clear, the
// frame's own work and the swap). Taking the two in turns keeps the ratio steady on a machine
// whose load changes while the benchmark runs.
void PlaySceneFrame(benchmark::State& state) {
    Headless headless;
    if (!headless.render->window().hasGl()) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    RenderPlayScene::build(*headless.engine);
    engine::Camera& camera = *engine::Camera::main(headless.engine->world());
    const std::uint32_t everything = camera.cullingMask;
    for (int i = 0; i < 10; ++i) frameDrawn(*headless.engine);

    const long allocatedBefore = bench::heapAllocations();
    double sceneSeconds = 0, bareSeconds = 0;
    engine::Renderer::Stats stats;
    std::int64_t frames = 0;
    for (auto _ : state) {
        sceneSeconds += timedFrame(*headless.engine);
        stats = headless.render->renderer().stats();
        state.PauseTiming();
        camera.cullingMask = 0;
        bareSeconds += timedFrame(*headless.engine);
        camera.cullingMask = everything;
        state.ResumeTiming();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::heapAllocations() - allocatedBefore) / static_cast<double>(2 * frames);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["bare_ms"] = bareSeconds / frames * 1000;
    state.counters["frame_ms"] = sceneSeconds / frames * 1000;
    state.counters["ratio_to_bare"] = sceneSeconds / bareSeconds;
}
BENCHMARK(PlaySceneFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

// `--picture FILE`: renders the scene once and saves frame 30 as a PNG instead of measuring.
bool savePicture(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--picture") != 0) continue;
        Headless headless;
        headless.render->renderer().requestScreenshot(30, argv[i + 1]);
        RenderPlayScene::build(*headless.engine);
        headless.engine->run(30);
        std::cout << "frame 30: " << headless.render->renderer().stats().drawCalls << " draw calls\n";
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
