#include <gtest/gtest.h>

#include "game/effects/speed_streaks.h"
#include "game/game_fixture.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

bool streaksShown(ScreenFlowFixture& game) {
    return game.component<game::SpeedStreaks>("Main Camera/SpeedStreaks").brightness() > 0;
}

// The lines show the ship's speed: nothing while it stands (the countdown, a pause, a crash), and
// full while it flies, in every such frame, also those without a physics step.
TEST(SpeedStreaksTest, TheyShowWhileTheShipFliesAndOnlyThen) {
    ScreenFlowFixture game;
    game.engine().loadSceneNow(game::SceneIndex::kPlay);
    game.frames(1);
    EXPECT_FALSE(streaksShown(game)) << "the countdown";
    game.waitForTheRun();
    for (int frame = 0; frame < 6; ++frame) {
        game.frames(1);
        EXPECT_TRUE(streaksShown(game)) << "flying, frame " << frame;
    }
    game.click("PauseButton");
    game.frames(1);
    EXPECT_FALSE(streaksShown(game)) << "paused";
    game.click("ResumeButton");
    game.frames(1);
    EXPECT_TRUE(streaksShown(game));
    game.crash();
    EXPECT_FALSE(streaksShown(game)) << "crashed";
}

}  // namespace
}  // namespace game_tests
