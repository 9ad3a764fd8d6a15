#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/controls/collision_manager.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/managers/level_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/scene_index.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

// The real play scene; contacts are delivered by hand with colliders of chosen tags.
class CollisionDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        game.settings().setInt("GameMode", 1);
        game.settings().setInt("ZQ_Un_Music", 1);
        game.engine().loadSceneNow(game::SceneIndex::kPlay);
        game.frames(1);
        // The run begins after its countdown, whose beeps are not crash sounds.
        for (int frame = 0; frame < 200 && state() != State::RUNNING; ++frame) game.frames(1);
        soundsBeforeTheRun = game.component<engine::AudioSource>("/GameManager/Sound").oneShotCount();
        game.frames(301);  // six seconds: one coin's worth and more
    }
    engine::SceneObject& player() { return *game.world().find("Player"); }
    game::LevelManager& levels() { return game.component<game::LevelManager>("/GameManager/LevelManager"); }
    static State state() { return game::GameManager::instance->_gameState; }
    std::size_t crashSounds() {
        return game.component<engine::AudioSource>("/GameManager/Sound").oneShotCount() - soundsBeforeTheRun;
    }

    GameFixture game;
    std::size_t soundsBeforeTheRun = 0;
};

TEST_F(CollisionDispatch, EntryPointsAreTestedBeforeObstacleTags) {
    auto& manager = game.component<game::CollisionManager>("Player");
    manager._obstacleTag.push_back("FirstTrackEntry");  // an entry point that is also listed as an obstacle
    const float secondBefore = levels()._secondTrack->transform().position().z;
    game.touch(player(), game.taggedCollider("FirstTrackEntry"));
    EXPECT_EQ(state(), State::RUNNING);
    EXPECT_EQ(levels()._secondTrack->transform().position().z, secondBefore);  // already at the first's end
    game.touch(player(), game.taggedCollider("SecondTrackEntry"));
    EXPECT_EQ(levels()._firstTrack->transform().position().z, 400);
    EXPECT_TRUE(game.logged("hit   SecondTrackEntry"));
}

TEST_F(CollisionDispatch, AnObstacleTriggerCrashesAndBooksTheRunOnce) {
    engine::Collider& first = game.taggedCollider("Obstacle", "SetOne");
    engine::Collider& second = game.taggedCollider("Obstacle", "SetTwo");
    game.touch(player(), first);
    game.touch(player(), second);  // the same physics step: ignored, the state is GAMEOVER
    EXPECT_EQ(state(), State::GAMEOVER);
    EXPECT_EQ(game.component<game::ObstacleCreationManager>("/GameManager/LevelManager").hittedObstacleRoot()->name(), "SetOne");
    EXPECT_EQ(game.settings().getInt("TotalCoins"), 1);
    EXPECT_FLOAT_EQ(game.settings().getFloat("Un_Easy_Last"), game.settings().getFloat("Un_Easy_Best"));
    EXPECT_EQ(crashSounds(), 1u);
    EXPECT_FALSE(game.world().find("PauseButton"));
    EXPECT_FALSE(game.component<engine::RigidBody>("ScoreObject").isKinematic());
    EXPECT_TRUE(game.world().find("Explosion") && game.world().find("Fire"));
    // The crash's lines in order: the contact, the booking, the run time, the continue balance and
    // price; then the second contact.
    const auto collision = static_cast<std::size_t>(game.logIndex("Collision"));
    ASSERT_GE(game.log().size(), collision + 4);
    EXPECT_EQ(game.log()[collision - 1], "hit   Obstacle");
    // Summed frame by frame in single precision from the end of the countdown.
    EXPECT_NEAR(std::stof(game.log()[collision + 1]), 6020, 0.01f);
    EXPECT_EQ(game.log()[collision + 2], "1  coins,  req  0");
    EXPECT_EQ(game.log()[collision + 3], "hit   Obstacle");
}

// Physical deaths (a solid obstacle hit, an AI object) book nothing, play no crash sound and leave
// the pause button, but still hand over to the game state manager and make the player tumble.
TEST_F(CollisionDispatch, PhysicalDeathsBookNothing) {
    for (const bool solidHit : {true, false}) {
        SCOPED_TRACE(solidHit ? "solid obstacle" : "AI trigger");
        game.engine().loadSceneNow(game::SceneIndex::kPlay);
        game.frames(300);
        if (solidHit)
            game.hit(player(), game.taggedCollider("Obstacle"));
        else
            game.touch(player(), game.taggedCollider("AI"));
        EXPECT_EQ(state(), State::GAMEOVER);
        EXPECT_FALSE(game.settings().hasKey("TotalCoins"));
        EXPECT_FALSE(game.settings().hasKey("Un_Easy_Last"));
        EXPECT_EQ(crashSounds(), 0u);
        EXPECT_TRUE(game.world().find("PauseButton"));
        EXPECT_TRUE(game.world().find("Continue"));
        const auto& body = *player().component<engine::RigidBody>();
        EXPECT_TRUE(body.useGravity());
        EXPECT_EQ(body.constraints(), engine::FreezeNone);
        EXPECT_FLOAT_EQ(body.angularVelocity().x, 15);
        EXPECT_FALSE(game.component<game::ObstacleCreationManager>("/GameManager/LevelManager").hittedObstacleRoot());
    }
}

TEST_F(CollisionDispatch, ContactsOutsideARunOnlyWriteTheLogLine) {
    game::GameManager::instance->_gameState = State::PAUSED;
    game.touch(player(), game.taggedCollider("Obstacle"));
    game.touch(player(), game.taggedCollider("SecondTrackEntry"));
    EXPECT_EQ(state(), State::PAUSED);
    EXPECT_EQ(levels()._firstTrack->transform().position().z, 0);
    game.hit(player(), game.taggedCollider("Obstacle"));  // solid hits count in any state but GAMEOVER
    EXPECT_EQ(state(), State::GAMEOVER);
}

TEST_F(CollisionDispatch, ResetCubePositionRestoresTheHeightKeepingXAndZ) {
    game.touch(player(), game.taggedCollider("Obstacle"));
    engine::SceneObject& score = *game.world().find("ScoreObject");
    const engine::Vec3 start = score.transform().position();
    score.transform().setPosition(start + engine::Vec3(0.5f, -3, 2));
    game.component<game::CollisionManager>("Player").ResetCubePosition();
    EXPECT_EQ(score.transform().position(), start + engine::Vec3(0.5f, 0, 2));
    EXPECT_TRUE(score.component<engine::RigidBody>()->isKinematic());
}

}  // namespace
}  // namespace game_tests
