#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/game_runtime.h"
#include "engine/app/program_options.h"

namespace engine {

class ApplicationLifeCycle;
class Assets;
class Engine;
class FrameTrace;
class EngineModule;
class RenderSetup;
class Settings;
class UiSetup;
class FontLibrary;
class GlDriverPreload;

// One run of the program: starts the engine with the options, opens the log and the stored
// settings, adds the modules, starts the game, builds scene 0, runs the frames and shuts down.
class Application {
public:
    Application(ProgramOptions options, GameFactory startGame);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Answers the exit status: 0 after a normal quit, 1 when start-up failed or a requested
    // screenshot could not be written (a message on standard error names what failed).
    int run();
    // The steps of run() for whoever drives the frames itself (benchmarks): start() answers what
    // failed, or nothing; then the engine runs frames until it is shut down.
    std::optional<std::string> start() { return startUp(); }
    Engine& engine() { return *engine_; }
    RenderSetup& render() { return *render_; }

    // $XDG_DATA_HOME/gyrorun, else ~/.local/share/gyrorun; nothing when neither can be told.
    static std::optional<std::filesystem::path> defaultDataFolder();

private:
    // Answers what failed, or nothing.
    std::optional<std::string> startUp();
    void openSettings();
    void provideAssets();
    // The engine's modules, in the order they take part in each frame phase.
    void addModules();
    std::optional<std::string> openFrameTimes();
    void failed(const std::string& what) const;
    static std::uint64_t entropySeed();

    ProgramOptions options_;
    GameFactory startGame_;
    std::optional<std::filesystem::path> dataFolder_;
    std::unique_ptr<FrameTrace> trace_;  // outlives the engine, which reports its frames to it
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Assets> assets_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unique_ptr<GlDriverPreload> glDriver_;  // headless only; done before the window opens
    std::unique_ptr<FontLibrary> fonts_;  // the UI draws with them: it goes first
    std::unique_ptr<RenderSetup> render_;
    std::unique_ptr<UiSetup> ui_;
    std::unique_ptr<ApplicationLifeCycle> lifeCycle_;
    std::unique_ptr<GameRuntime> game_;
};

}  // namespace engine
