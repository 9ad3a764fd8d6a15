#include "engine/platform/application.h"

#include <cstdlib>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/store/settings.h"
#include "engine/store/store_module.h"

namespace engine {

Application::Application(ProgramOptions options, SceneRegistry registerScenes)
    : options_(std::move(options)), registerScenes_(std::move(registerScenes)) {}

// Shutdown destroys every object while the settings and the modules still exist (destroy
// callbacks may reach them) and makes the last commit. The settings then go before the engine,
// whose log they report to; the modules go last.
Application::~Application() {
    if (engine_) engine_->shutdown();
    settings_.reset();
    engine_.reset();
    modules_.clear();
}

std::optional<std::filesystem::path> Application::defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / "gyrorun";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/gyrorun";
    return std::nullopt;
}

int Application::run() {
    if (const auto failure = startUp()) {
        failed(*failure);
        return 1;
    }
    engine_->run(options_.frames);
    engine_->shutdown();
    return 0;
}

std::optional<std::string> Application::startUp() {
    engine_ = std::make_unique<Engine>(EngineOptions{.fixedFrameTime = options_.frameTime, .seed = options_.seed});
    engine_->screen().resize(options_.width, options_.height);
    if (options_.logFile && !engine_->log().openFile(options_.logFile->string()))
        return "cannot open the log file " + options_.logFile->string();
    openSettings();
    if (auto failure = addModules()) return failure;
    registerScenes_(*engine_);
    if (!engine_->hasScene(0)) return std::string("no scene has the build index 0");
    engine_->loadSceneNow(0);
    return std::nullopt;
}

// Stored settings never stop the game: without a usable file they live in memory.
void Application::openSettings() {
    settings_ = std::make_unique<Settings>(engine_->log());
    const auto folder = options_.dataFolder ? options_.dataFolder : defaultDataFolder();
    if (folder) {
        settings_->open(*folder);
    } else {
        engine_->log().engine("stored settings: no data folder is known (neither XDG_DATA_HOME nor HOME is set); "
                              "the values live in memory only");
        settings_->openInMemory();
    }
    engine_->provide<Settings>(*settings_);
}

std::optional<std::string> Application::addModules() {
    // Each module is added once, owned here and run by the engine in this order within every frame
    // phase. A module that cannot start answers what failed.
    auto& store = modules_.emplace_back(std::make_unique<StoreModule>(*settings_));
    engine_->addModule(*store);
    return std::nullopt;
}

void Application::failed(const std::string& what) const {
    if (engine_)
        engine_->log().engine("start-up failed: " + what);
    else
        std::cerr << "gyrorun: start-up failed: " << what << '\n';
}

}  // namespace engine
