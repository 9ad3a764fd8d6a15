/*
 * Does all its work at start: logs, requests the menu scene by index and sets a 60 frames per
 * second target.
 */
#include "game/screens/loading_screen.h"

#include "game/scene_index.h"

namespace game {

void LoadingScreen::start() {
    engine().log().write("start");
    engine().loadScene(SceneIndex::kMenu);
    engine().time().setTargetFrameRate(60);
}

}  // namespace game
