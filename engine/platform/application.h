#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/program_options.h"

namespace engine {

class Engine;
class EngineModule;
class Settings;

// One run of the program: starts the engine with the options, opens the log and the stored
// settings, adds the modules, builds scene 0, runs the frames and shuts down.
class Application {
public:
    // Registers the game's scenes (and templates) with the engine.
    using SceneRegistry = std::function<void(Engine&)>;

    Application(ProgramOptions options, SceneRegistry registerScenes);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Answers the exit status: 0 after a normal quit, 1 when start-up failed (a message on standard
    // error names what failed).
    int run();

    // $XDG_DATA_HOME/gyrorun, else ~/.local/share/gyrorun; nothing when neither can be told.
    static std::optional<std::filesystem::path> defaultDataFolder();

private:
    // Answers what failed, or nothing.
    std::optional<std::string> startUp();
    void openSettings();
    // The engine's modules, in the order they take part in each frame phase.
    std::optional<std::string> addModules();
    void failed(const std::string& what) const;

    ProgramOptions options_;
    SceneRegistry registerScenes_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Settings> settings_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
};

}  // namespace engine
