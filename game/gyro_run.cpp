/*
 * Creates the services, publishes them to the engine and then registers the scenes, which can
 * therefore look the services up as soon as they run.
 */
#include "game/gyro_run.h"

#include "engine/core/engine.h"
#include "game/scenes/game_scenes.h"
#include "game/services/services_runtime.h"

namespace game {

GyroRun::GyroRun(engine::Engine& engine, const engine::GameStart& start)
    : engine_(engine),
      services_(std::make_unique<ServicesRuntime>(engine, start.assetsFolder,
                                                  start.dataFolder, start.options.headless)) {
    if (start.options.configUrl) services_->setConfigUrl(*start.options.configUrl);
    engine.provide<ServicesRuntime>(*services_);
    GameScenes::registerAll(engine, start.options.autopilot);
}

// Withdrawn before `services_` is destroyed, since members go after this body; the engine is not
// left holding a dead object.
GyroRun::~GyroRun() { engine_.withdraw<ServicesRuntime>(); }

std::unique_ptr<engine::GameRuntime> GyroRun::start(engine::Engine& engine, const engine::GameStart& start) {
    return std::make_unique<GyroRun>(engine, start);
}

}  // namespace game
