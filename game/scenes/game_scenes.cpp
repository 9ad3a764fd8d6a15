/*
 * Ties each scene's build index to its builder. Boot and menu pass a function's address, while
 * steps() is called right here, fixing autopilot at registration.
 */
#include "game/scenes/game_scenes.h"

#include "engine/core/core.h"
#include "game/scenes/boot_scene.h"
#include "game/scenes/menu_scene.h"
#include "game/scenes/play_scene.h"
#include "game/scene_index.h"

namespace game {

void GameScenes::registerAll(engine::Engine& engine, bool autopilot) {
    engine.registerScene(SceneIndex::kBoot, "Boot", &BootScene::build);
    engine.registerScene(SceneIndex::kMenu, "Menu", &MenuScene::build);
    engine.registerScene(SceneIndex::kPlay, "Play", PlayScene::steps(autopilot));
}

}  // namespace game
