#pragma once
#include <memory>

#include "engine/app/game_runtime.h"

namespace game {

class ServicesRuntime;

// The game for one run of the program: registers the boot, menu and play scenes and keeps the
// services side (configuration, attribution, analytics, ads) alive as engine services, so that
// the scene that starts the services finds them.
class GyroRun final : public engine::GameRuntime {
public:
    GyroRun(engine::Engine& engine, const engine::GameStart& start);
    ~GyroRun() override;
    GyroRun(const GyroRun&) = delete;
    GyroRun& operator=(const GyroRun&) = delete;

    static std::unique_ptr<engine::GameRuntime> start(engine::Engine& engine, const engine::GameStart& start);

private:
    engine::Engine& engine_;
    std::unique_ptr<ServicesRuntime> services_;
};

}  // namespace game
