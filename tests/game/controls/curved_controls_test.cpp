#include <gtest/gtest.h>

#include "game/controls/curved_controls.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

// A game state manager (RUNNING from its start) and the drift over one material.
class TrackDrift : public ::testing::Test {
protected:
    void build(std::vector<engine::Vec2> targets) {
        const engine::World::BuildScope scope(game.world());
        game.world().create("GameManager").add<game::GameManager>();
        drift = game.world().create("Curve").add<game::CurvedControls>();
        drift->Mats = {material};
        drift->_offsetValues = std::move(targets);
    }
    float offsetX() const { return material->vector("_QOffset").x; }

    GameFixture game;  // frames of 0.02 s: the construction speed 20 moves the offset 0.4 a frame
    engine::MaterialRef material = std::make_shared<engine::Material>("bend");
    engine::Ref<game::CurvedControls> drift;
};

// Towards (10, 0) the offset is within 0.5 after 24 frames (9.6, 0.48 s of running); the frame
// after, it turns back (the index is logged on the way back only), and within 0.5 of 0 it turns
// up again.
TEST_F(TrackDrift, PingPongsThroughTheTargetsTurningWithinHalfAUnit) {
    build({{0, 0}, {10, 0}});
    game.frames(24);
    EXPECT_NEAR(offsetX(), 9.6f, 1e-4);
    EXPECT_FALSE(game.logged("0"));
    game.frames(1);
    EXPECT_NEAR(offsetX(), 9.2f, 1e-4);
    EXPECT_EQ(game.logIndex("0"), static_cast<int>(game.log().size()) - 1);
    game.frames(22);
    EXPECT_NEAR(offsetX(), 0.4f, 1e-3);
    game.frames(1);
    EXPECT_NEAR(offsetX(), 0.8f, 1e-3);
    EXPECT_EQ(material->vector("_QOffset").y, 0);
}

TEST_F(TrackDrift, HoldsStillWithOneTargetAndOutsideARun) {
    build({{3, -2}});
    game.frames(10);
    EXPECT_EQ(material->vector("_QOffset"), engine::Vec4(3, -2, 0, 0));

    game.world().clearAll();
    build({{0, 0}, {10, 0}});
    game.frames(5);
    const float before = offsetX();
    game::GameManager::instance->_gameState = State::PAUSED;
    game.frames(10);
    EXPECT_EQ(offsetX(), before);
    game::GameManager::instance->_gameState = State::RUNNING;
    game.frames(1);
    EXPECT_NEAR(offsetX(), before + 0.4f, 1e-4);
}

}  // namespace
}  // namespace game_tests
