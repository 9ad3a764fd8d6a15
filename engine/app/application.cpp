#include "engine/app/application.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/app/application_life_cycle.h"
#include "engine/app/frame_time_log.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/frame_trace.h"
#include "engine/input/input_module.h"
#include "engine/physics/physics_module.h"
#include "engine/app/assets.h"
#include "engine/platform/asset_files.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/gl_driver_preload.h"
#include "engine/platform/heap_settings.h"
#include "engine/platform/platform_events.h"
#include "engine/render/render_setup.h"
#include "engine/store/settings.h"
#include "engine/store/store_module.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_setup.h"

namespace engine {

Application::Application(ProgramOptions options, GameFactory startGame)
    : options_(std::move(options)), startGame_(std::move(startGame)) {}

// Shutdown destroys every object while the game, the settings and the modules still exist
// (destroy callbacks may reach them) and makes the last commit. The game then goes, and the
// settings before the engine, whose log they report to. The UI goes before the renderer it draws
// over, the renderer before the other modules, and the engine last.
Application::~Application() {
    if (engine_) engine_->shutdown();
    game_.reset();
    settings_.reset();
    lifeCycle_.reset();
    ui_.reset();
    fonts_.reset();
    render_.reset();
    modules_.clear();
    assets_.reset();
    engine_.reset();
    AssetFiles::traceLoadsInto(nullptr);
    trace_.reset();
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
    // The first frame draws with every bake; waiting for them here costs nothing, and with them
    // done no thread of the start-up takes memory any more.
    fonts_->wait();
    HeapSettings::applyForFrames();
    engine_->run(options_.frames);
    engine_->shutdown();
    // The renderer has said why in the log already.
    return render_->renderer().screenshotFailure() ? 1 : 0;
}

// Without a seed of its own every launch plays its own sets; the diagnostic lets one be replayed.
std::uint64_t Application::entropySeed() {
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

std::optional<std::string> Application::startUp() {
    const std::uint64_t seed = options_.seed.value_or(entropySeed());
    engine_ = std::make_unique<Engine>(EngineOptions{.fixedFrameTime = options_.frameTime, .seed = seed});
    engine_->screen().resize(options_.width, options_.height);
    if (options_.logFile && !engine_->log().openFile(options_.logFile->string()))
        return "cannot open the log file " + options_.logFile->string();
    engine_->log().engine("random seed " + std::to_string(seed));
    if (options_.traceFile) {
        trace_ = std::make_unique<FrameTrace>();
        if (!trace_->open(*options_.traceFile)) return "cannot open the trace file " + options_.traceFile->string();
        engine_->provide<FrameTrace>(*trace_);
        engine_->phases().setObserver(trace_.get());
        AssetFiles::traceLoadsInto(trace_.get());
    }
    // The UI's fonts bake on threads of their own while the settings open and the window and the
    // GL start, which is most of the start-up; the first frame has them at hand.
    fonts_ = std::make_unique<FontLibrary>("fonts");
    engine_->provide<FontLibrary>(*fonts_);
    // Likewise the GL driver of a headless run, which takes as long to load as the rest of the
    // start-up together; the window waits for it before it opens.
    if (options_.headless) glDriver_ = std::make_unique<GlDriverPreload>();
    openSettings();
    provideAssets();
    addModules();
    if (auto refused = render_->window().refusesSize(options_.width, options_.height)) return refused;
    game_ = startGame_(*engine_, GameStart{options_, assets_->folder(), dataFolder_});
    if (!engine_->hasScene(0)) return std::string("no scene has the build index 0");
    engine_->loadSceneNow(0);
    return openFrameTimes();
}

// Added last, once scene 0 is built: it times the frames, not the start-up.
std::optional<std::string> Application::openFrameTimes() {
    if (!options_.frameTimesFile) return std::nullopt;
    std::unique_ptr<FrameTimeLog> frameTimes = FrameTimeLog::open(*options_.frameTimesFile);
    if (!frameTimes) return "cannot open the frame-times file " + options_.frameTimesFile->string();
    engine_->addModule(*frameTimes);
    modules_.push_back(std::move(frameTimes));
    return std::nullopt;
}

// Stored settings never stop the game: without a usable file they live in memory.
void Application::openSettings() {
    settings_ = std::make_unique<Settings>(engine_->log());
    dataFolder_ = options_.dataFolder ? options_.dataFolder : defaultDataFolder();
    if (dataFolder_) {
        settings_->open(*dataFolder_);
    } else {
        engine_->log().engine("stored settings: no data folder is known (neither XDG_DATA_HOME nor HOME is set); "
                              "the values live in memory only");
        settings_->openInMemory();
    }
    engine_->provide<Settings>(*settings_);
}

void Application::provideAssets() {
    assets_ = std::make_unique<Assets>(engine_->log(), AssetFiles::game().root());
    engine_->provide<Assets>(*assets_);
    engine_->provide<ClipLibrary>(*assets_);
}

// The engine runs the modules in the order they are added, within every frame phase: physics
// shows its interpolated poses before the renderer draws them, and the window reads the
// platform's events before the modules that listen to them. A module that cannot reach its
// device carries on without it (no picture, no sound) and says so in the log.
void Application::addModules() {
    const auto add = [this](std::unique_ptr<EngineModule> module) {
        engine_->addModule(*module);
        modules_.push_back(std::move(module));
    };
    add(std::make_unique<StoreModule>(*settings_));
    add(std::make_unique<PhysicsModule>(*engine_));
    // The window turns with the phone, whichever way it is held; the input turns the accelerometer's
    // reading to match.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown");
    // The sound device needs no window: it opens while the GL driver may still be loading, and
    // takes its place in the frame after the input all the same.
    auto audio = std::make_unique<AudioModule>(*engine_);
    if (glDriver_) glDriver_->wait();
    RenderOptions render{
        .headless = options_.headless, .width = options_.width, .height = options_.height, .screenshots = {}};
    for (const auto& shot : options_.screenshots) render.screenshots.emplace_back(shot.frame, shot.file.string());
    render_ = std::make_unique<RenderSetup>(*engine_, render);
    add(std::make_unique<InputModule>(*engine_, options_.input));
    add(std::move(audio));
    ui_ = std::make_unique<UiSetup>(*engine_, &render_->renderer());
    lifeCycle_ = std::make_unique<ApplicationLifeCycle>(*engine_, engine_->findService<PlatformEvents>());
}

void Application::failed(const std::string& what) const {
    if (engine_)
        engine_->log().engine("start-up failed: " + what);
    else
        std::cerr << "gyrorun: start-up failed: " << what << '\n';
}

}  // namespace engine
