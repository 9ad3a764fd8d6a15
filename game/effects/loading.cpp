/*
 * Polls the elapsed game time each frame and hands over to the main menu once, after a long or a
 * short wait chosen by a flag that the world holds.
 */
#include "game/effects/loading.h"

#include <string>

#include "game/screens/screen_manager.h"

namespace game {

namespace {
struct SplashHandOvers {
    int count = 0;
};
}  // namespace

int& Loading::loading(engine::World& world) { return world.classWide().slot<SplashHandOvers>()->count; }

void Loading::start() { mfTime = engine().time().time(); }

void Loading::update() {
    const float elapsed = engine().time().time() - mfTime;
    int& loading = Loading::loading(world());
    if (loading == 0 && elapsed > _TimeInterval) {
        engine().log().write("Loading 00000 " + std::to_string(loading));
        // Writes through the reference into the world's slot, so the next splash in this world
        // takes the short wait.
        loading = 1;
        _ScreenManager1->LoadScreen("MainMenu");
        object().destroy();
    } else if (loading != 0 && elapsed > kLaterShowingInterval) {
        _ScreenManager1->LoadScreen("MainMenu");
        object().destroy();
        engine().log().write("Loading " + std::to_string(loading));
    }
}

}  // namespace game
