#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

// The run's materials are all drawn in the menu's first frame, behind the splash, and leave
// nothing behind; with the splash gone at the start, a sample is never shown over the menu.
TEST(LookWarmUpTest, SamplesShowInTheFirstFrameBehindTheSplashAndAreGoneAfter) {
    const char* samples[] = {"LitSample", "TextSample", "ParticleSample",
                             "LineSample", "DepthClearSample", "RegularSmallFontSample",
                             "RegularLargeFontSample", "BoldSmallFontSample", "BoldLargeFontSample"};
    ScreenFlowFixture game;
    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    game.frames(1);
    EXPECT_TRUE(game.shown("Splash"));
    for (const char* sample : samples) EXPECT_TRUE(game.shown(sample)) << sample;
    game.frames(1);
    for (const char* sample : samples) EXPECT_EQ(game.world().findIncludingInactive(sample), nullptr) << sample;

    ScreenFlowFixture early;
    early.engine().loadSceneNow(game::SceneIndex::kMenu);
    early.world().find("Splash")->setActive(false);
    for (int frame = 0; frame < 8; ++frame) {
        early.frames(1);
        for (const char* sample : samples) EXPECT_FALSE(early.shown(sample)) << sample << ", frame " << frame;
    }
}

}  // namespace
}  // namespace game_tests
