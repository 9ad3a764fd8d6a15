#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/program_options.h"

namespace engine {

class Engine;

// What a run of the program tells the game when it starts it.
struct GameStart {
    const ProgramOptions& options;
    std::filesystem::path assetsFolder;
    // Where the stored settings live; none when they are kept in memory only.
    std::optional<std::filesystem::path> dataFolder;
};

// Everything the game adds to the engine for one run: it registers its scenes and templates when
// it is made, and owns whatever it provides to the engine as services. It is made once the engine
// and its modules are up and destroyed after the engine has shut down.
class GameRuntime {
public:
    virtual ~GameRuntime() = default;
};

using GameFactory = std::function<std::unique_ptr<GameRuntime>(Engine&, const GameStart&)>;

}  // namespace engine
