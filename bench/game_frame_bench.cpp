// The whole program's steady frames, headless with window, renderer, UI, audio and the game's
// services as the program assembles them: a frame on the menu and a frame of an autopilot run,
// each with its heap allocations. A steady frame allocates nothing: either benchmark fails when
// one does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/support/allocation_counter.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/render/render_setup.h"
#include "game/gyro_run.h"
#include "game/managers/game_manager.h"
#include "game/scene_index.h"

namespace {

// A fresh data folder for one program run, removed afterwards.
class ScratchData {
public:
    ScratchData()
        : folder_(std::filesystem::temp_directory_path() / ("gyrorun-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
    }
    ~ScratchData() { std::filesystem::remove_all(folder_); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

class Program {
public:
    explicit Program(const std::filesystem::path& data) : application_(options(data), &game::GyroRun::start) {
        failure_ = application_.start();
        if (!failure_) application_.engine().log().setEchoToStandardError(false);
    }
    ~Program() {
        if (!failure_) application_.engine().shutdown();
    }

    const std::optional<std::string>& failure() const { return failure_; }
    engine::Engine& engine() { return application_.engine(); }
    int drawCalls() { return application_.render().renderer().stats().drawCalls; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame();
    }
    bool crashed() const {
        return game::GameManager::instance && game::GameManager::instance->_gameState == game::GameManager::eGameState::GAMEOVER;
    }

private:
    static engine::ProgramOptions options(const std::filesystem::path& data) {
        engine::ProgramOptions options;
        options.headless = true;
        options.frameTime = 1.0f / 60;
        options.seed = 5;
        options.dataFolder = data;
        options.autopilot = true;
        return options;
    }

    engine::Application application_;
    std::optional<std::string> failure_;
};

// Runs measured frames; a frame that ends a run (the crash and its screen are no steady frames)
// and the one after it are left out of the count.
void measureFrames(benchmark::State& state, Program& program) {
    long allocations = 0, counted = 0, allocatingFrames = 0;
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
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(counted, 1L));
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["draw_calls"] = program.drawCalls();
    if (allocations != 0) state.SkipWithError("a steady frame allocated on the heap");
}

void MenuFrame(benchmark::State& state) {
    const ScratchData data;
    Program program(data.folder());
    if (program.failure()) return state.SkipWithError(program.failure()->c_str());
    program.engine().loadScene(game::SceneIndex::kMenu);
    program.frames(300);
    measureFrames(state, program);
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

void PlayFrame(benchmark::State& state) {
    const ScratchData data;
    Program program(data.folder());
    if (program.failure()) return state.SkipWithError(program.failure()->c_str());
    program.engine().loadScene(game::SceneIndex::kPlay);
    program.frames(300);
    measureFrames(state, program);
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
