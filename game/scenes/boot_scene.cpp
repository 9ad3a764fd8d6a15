#include "game/scenes/boot_scene.h"

#include "engine/core/engine.h"
#include "game/scenes/ad_screen_builder.h"
#include "game/screens/loading_screen.h"
#include "game/services/services_runtime.h"

namespace game {

// The boot scene is the first scene of every run, so the one-per-run services start here and
// carry over into the menu and play scenes.
void BootScene::build(engine::World& world) {
    if (auto* services = world.engine().findService<ServicesRuntime>()) {
        services->addServiceObjects(world);
        AdScreenBuilder::build(world, services->ads());
    }
    world.create("Boot").add<LoadingScreen>();
}

}  // namespace game
