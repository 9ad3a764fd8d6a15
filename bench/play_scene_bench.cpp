// What a frame of the play scene's game logic and physics costs in a run without drawing, next to
// the same engine running an empty scene, and how often such a frame allocates on the heap.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/allocation_counter.h"
#include "engine/audio/audio_system.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/asset_folder.h"
#include "engine/app/assets.h"
#include "engine/store/settings.h"
#include "game/managers/game_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/scene_index.h"

namespace {

// The engine as the program sets it up, less the window, the renderer, audio output and the UI.
class HeadlessGame {
public:
    HeadlessGame() : settings_(engine_.log()), assets_(engine_.log(), engine::AssetFolder::locate()) {
        engine_.log().setEchoToStandardError(false);
        engine_.screen().resize(1280, 720);
        settings_.openInMemory();
        settings_.setInt("GameMode", 1);
        engine_.provide(settings_);
        engine_.provide(input_);
        engine_.provide(audio_);
        engine_.provide<engine::ClipLibrary>(assets_);
        physics_ = std::make_unique<engine::PhysicsModule>(engine_);
        engine_.addModule(*physics_);
        game::GameScenes::registerAll(engine_, /*autopilot=*/true);
        engine_.registerScene(3, "Empty", [](engine::World& world) { world.create("Nothing"); });
    }
    ~HeadlessGame() { engine_.shutdown(); }

    void load(int scene) {
        engine_.loadSceneNow(scene);
        for (int frame = 0; frame < 60; ++frame) engine_.runFrame();
    }
    void frame() {
        input_.beginFrame();
        engine_.runFrame();
    }
    bool crashed() const {
        return game::GameManager::instance && game::GameManager::instance->_gameState == game::GameManager::eGameState::GAMEOVER;
    }

private:
    engine::Engine engine_{engine::EngineOptions{.fixedFrameTime = 1.0f / 60, .seed = 5}};
    engine::Settings settings_;
    engine::Input input_;
    engine::AudioSystem audio_;
    engine::Assets assets_;
    std::unique_ptr<engine::PhysicsModule> physics_;
};

void runFrames(benchmark::State& state, HeadlessGame& game, int scene) {
    long counted = 0;
    for (auto _ : state) {
        const long before = bench::heapAllocations();
        game.frame();
        counted += bench::heapAllocations() - before;
        // A crash ends the steady run: start a fresh one outside the measurement.
        if (scene == game::SceneIndex::kPlay && game.crashed()) {
            state.PauseTiming();
            game.load(scene);
            state.ResumeTiming();
        }
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(counted) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void EmptySceneFrame(benchmark::State& state) {
    HeadlessGame game;
    game.load(3);
    runFrames(state, game, 3);
}
BENCHMARK(EmptySceneFrame)->Unit(benchmark::kMicrosecond);

// An easy run steered by the autopilot: the player, both segments, the obstacle pool, the HUD
// texts, the drift and the contacts of the physics steps.
void PlaySceneFrame(benchmark::State& state) {
    HeadlessGame game;
    game.load(game::SceneIndex::kPlay);
    runFrames(state, game, game::SceneIndex::kPlay);
}
BENCHMARK(PlaySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
