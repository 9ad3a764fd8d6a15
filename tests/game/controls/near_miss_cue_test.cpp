#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/store/settings.h"
#include "game/controls/near_miss_cue.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stored_keys.h"
#include "game/scenes/obstacle_sets.h"
#include "game/scenes/track_layout.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;
using game::TrackLayout;

// The ship flies at the track's radius plus its altitude; a piece covers 15 degrees, the ship's
// collider 0.7 units each side. Side by side they touch 13.3 degrees apart and are 1.2 units apart
// at 23.3 degrees.
TEST(NearMissRule, APassCountsWhenTheGapIsOpenAndSmall) {
    const game::NearMissCue cue;
    const float shipRadius = TrackLayout::kRadius + TrackLayout::kShipAltitude;
    struct Case {
        float ship, piece;
        bool near;
    };
    for (const Case& each : {Case{0, 0, false},       // straight through it: a hit, not a near miss
                             Case{0, 13, false},      // the edges still overlap
                             Case{0, 15, true},       // the lane beside it
                             Case{0, -15, true},
                             Case{0, 23, true},
                             Case{0, 24, false},      // just over the distance
                             Case{0, 180, false},
                             Case{355, 10, true},     // across the top, where the angles wrap
                             Case{-170, 175, true}}) {
        const float gap = cue.gapBetween(each.ship, each.piece, shipRadius);
        EXPECT_EQ(cue.isNearMiss(gap), each.near) << each.ship << " and " << each.piece << ": gap " << gap;
    }
    EXPECT_NEAR(game::NearMissCue::angleAround({0, 6, 0}), 0, 1e-4);
    EXPECT_NEAR(game::NearMissCue::angleAround({-6, 0, 0}), 90, 1e-4) << "growing towards the screen's left";
}

// The real play scene with a set of one piece placed ahead of the ship; the ship is flown past it
// by hand (the fixture has no physics, so nothing crashes on contact).
class NearMissCueTest : public ::testing::Test {
protected:
    void SetUp() override { game.loadPlaySceneRunning(); }

    bool popShown() { return game.world().find("NearMissPop") != nullptr; }

    // Flies the ship past a piece `degrees` around the track from it; whether the pop came.
    bool popAfterPassing(float degrees) {
        engine::SceneObject& player = *game.world().find("Player");
        const engine::Vec3 ship = game.world().find("Player/Ship")->transform().position();
        const float angle = (game::NearMissCue::angleAround(ship) + degrees) * engine::Math::kDegToRad;
        const float radius = TrackLayout::kRadius + TrackLayout::kObstacleHeight / 2;
        engine::SceneObject& set = game.world().create("NearSet");
        engine::SceneObject& piece = game.world().create("Block", &set);
        piece.setTag(game::ObstacleSets::kObstacleTag);
        piece.transform().setPosition({-std::sin(angle) * radius, std::cos(angle) * radius, ship.z + 2});
        game.component<game::ObstacleCreationManager>("/GameManager/LevelManager").mLoaded_2nd_TrackObstacle = set;
        for (int frame = 0; frame < 10; ++frame) {
            engine::Vec3 at = player.transform().position();
            at.z += 0.5f;
            player.transform().setPosition(at);
            game.frames(1);
            if (popShown()) return true;
        }
        return false;
    }

    GameFixture game;
};

TEST_F(NearMissCueTest, PassingClosePopsForAMomentAndAHitOrAWideBerthDoesNot) {
    EXPECT_FALSE(popShown());
    EXPECT_FALSE(popAfterPassing(0));
    EXPECT_FALSE(popAfterPassing(45));
    EXPECT_TRUE(popAfterPassing(-16));
    game.frames(40);  // 0.8 s
    EXPECT_FALSE(popShown()) << "it goes after a moment";
    EXPECT_EQ(game::GameManager::instance->_gameState, State::RUNNING);
}

// The whoosh is a sound effect: it follows the sound switch as the buttons' sounds do.
TEST_F(NearMissCueTest, APassCloseByWhooshesWhileTheSoundSwitchIsOn) {
    const auto& sound = game.component<engine::AudioSource>("Player/NearMissSound");
    for (const int switchOn : {1, 0}) {
        SCOPED_TRACE(switchOn ? "sound on" : "sound off");
        game.settings().setInt(game::StoredKeys::kSound, switchOn);
        const std::uint64_t before = sound.oneShotCount();
        ASSERT_TRUE(popAfterPassing(-16));
        EXPECT_EQ(sound.oneShotCount() - before, switchOn ? 1U : 0U);
        if (switchOn) {
            ASSERT_TRUE(sound.lastOneShot().clip);
            EXPECT_EQ(sound.lastOneShot().clip->name(), "whoosh");
        }
        game.frames(40);
    }
}

TEST_F(NearMissCueTest, NothingPopsOnceTheRunIsOver) {
    game::GameManager::instance->_gameState = State::GAMEOVER;
    EXPECT_FALSE(popAfterPassing(16));
}

}  // namespace
}  // namespace game_tests
