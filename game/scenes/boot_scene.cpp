#include "game/scenes/boot_scene.h"

#include "game/screens/loading_screen.h"

namespace game {

void BootScene::build(engine::World& world) { world.create("Boot").add<LoadingScreen>(); }

}  // namespace game
