#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/render/render_setup.h"
#include "engine/render/renderer.h"
#include "game/gyro_run.h"
#include "game/managers/game_manager.h"
#include "game/scene_index.h"

// The whole program as it is assembled for a player, headless with drawing, for benchmarks that
// drive its frames themselves: window, renderer, UI, audio and the game's services, with a fixed
// frame time, a fixed seed and the autopilot playing.
namespace bench {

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
    engine::RenderSetup& render() { return application_.render(); }
    // The last frame's draw calls, all of them, and of those the UI's.
    int drawCalls() { return render().renderer().stats().drawCalls; }
    int uiDrawCalls() { return render().renderer().stats().overlayDrawCalls; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame();
    }
    // Plays on until the boot scene and its splash have handed over to the menu (a load asked for
    // earlier would be overtaken by that hand-over), then loads the scene and lets it settle.
    void settleIn(int scene, int frames = 300) {
        for (int i = 0; i < 2000 && engine().activeSceneIndex() <= game::SceneIndex::kBoot; ++i) engine().runFrame();
        engine().loadScene(scene);
        this->frames(frames);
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

}  // namespace bench
