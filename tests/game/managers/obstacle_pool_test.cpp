/*
 * Checks which obstacle set lands on which of two track segments as they leapfrog each other.
 * PoolScene stands in for the play scene: it builds the segments, the pool and the level manager,
 * and runs one frame so that their start callbacks make the first pick. The tests then shift
 * segments by hand and read the sets from the pool's two loaded fields. The last test uses the
 * game's own menu scene instead.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/game_fixture.h"
#include "game/managers/level_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/scene_index.h"

namespace game_tests {
namespace {

using Pool = game::ObstacleCreationManager;

// Each set is a bare root object carrying the set's name, which is how the tests tell the sets
// apart. The lambda copies the name because the template runs it after this function has returned.
game::LevelData namedSet(const std::string& name) {
    return {name, engine::Template(name, [name](engine::World& world) -> engine::SceneObject& { return world.create(name); })};
}

// A play-scene stand-in: two segments 100 long, the pool and the level manager on one object.
class PoolScene {
public:
    // Store GameMode before constructing this, because the pool has chosen its list and filled the
    // second segment by the time the constructor returns.
    PoolScene(GameFixture& game, std::vector<game::LevelData> easy, std::vector<game::LevelData> sceneList = {}) {
        // The lists are copied into the builder, but the members are written through this, so a
        // later load of the scene needs this object still alive at the same address.
        game.engine().registerScene(game::SceneIndex::kPlay, "Pool", [=, this](engine::World& world) {
            engine::SceneObject& holder = world.create("LevelManager");
            pool = holder.add<Pool>();
            pool->_EasyMode = easy;
            pool->mSelectedMode = sceneList;
            levels = holder.add<game::LevelManager>();
            levels->_ObstacleCreationManager = pool;
            levels->_firstTrack = segment(world, "First", 0);
            levels->_secondTrack = segment(world, "Second", 100);
            levels->_firstTrackCreationPoint = levels->_firstTrack->transform().children().front()->object();
            levels->_secondTrackCreationPoint = levels->_secondTrack->transform().children().front()->object();
        });
        game.engine().loadSceneNow(game::SceneIndex::kPlay);
        game.frames(1);
    }
    engine::Ref<Pool> pool;
    engine::Ref<game::LevelManager> levels;

private:
    static engine::SceneObject& segment(engine::World& world, const char* name, float start) {
        engine::SceneObject& segment = world.create(name);
        segment.transform().setPosition({0, 0, start});
        // The point lies at the segment's far end: at 100 for the first segment and 200 for the
        // second.
        world.create("CreationPoint", &segment).transform().setLocalPosition({0, 0, 100});
        return segment;
    }
};

TEST(ObstaclePool, TheFirstSegmentStartsClearAndTheSecondGetsASet) {
    GameFixture game;
    game.settings().setInt("GameMode", 1);
    PoolScene scene(game, {namedSet("A"), namedSet("B"), namedSet("C")});
    EXPECT_FALSE(scene.pool->mLoaded_1st_TrackObstacles);
    ASSERT_TRUE(scene.pool->mLoaded_2nd_TrackObstacle);
    // The set sits at the second segment's creation point, 100 + 100. One of the three sets is in
    // use, so two stay parked.
    EXPECT_EQ(scene.pool->mLoaded_2nd_TrackObstacle->transform().position(), engine::Vec3(0, 0, 200));
    EXPECT_EQ(scene.pool->_targetList.size(), 2u);
    for (const auto& parked : scene.pool->_targetList) EXPECT_EQ(parked->transform().position(), Pool::kParkingPosition);
    // The level manager's start also wrote the first-run defaults.
    EXPECT_EQ(game.settings().getString("ZQ_Controls"), "Touch");
    EXPECT_FLOAT_EQ(game.settings().getFloat("AcceSliderValue"), 5.0f);
}

// With two sets, once both segments hold one, each segment gets its own set back at every shift.
TEST(ObstaclePool, WithTwoSetsEachSegmentKeepsGettingItsOwnSetBack) {
    GameFixture game;
    game.settings().setInt("GameMode", 1);
    PoolScene scene(game, {namedSet("A"), namedSet("B")});
    // The second segment took one set at the start, so this shift hands the first segment the
    // other and empties the pool. The first segment moves from 0 to 200, where the second one's
    // creation point lies.
    scene.levels->ShiftFirstTrack();
    const std::string onFirst = scene.pool->mLoaded_1st_TrackObstacles->name();
    const std::string onSecond = scene.pool->mLoaded_2nd_TrackObstacle->name();
    EXPECT_NE(onFirst, onSecond);
    EXPECT_EQ(scene.levels->_firstTrack->transform().position(), engine::Vec3(0, 0, 200));
    // A shifted segment returns its set before the next pick, and with the other set still in use
    // that one is the sole candidate.
    for (int shift = 0; shift < 6; ++shift) {
        scene.levels->ShiftSecondTrack();
        scene.levels->ShiftFirstTrack();
        EXPECT_EQ(scene.pool->mLoaded_1st_TrackObstacles->name(), onFirst);
        EXPECT_EQ(scene.pool->mLoaded_2nd_TrackObstacle->name(), onSecond);
    }
    EXPECT_EQ(scene.pool->mLoaded_1st_TrackObstacles->transform().position(),
              scene.levels->_firstTrackCreationPoint->transform().position());
}

// GameMode is left unstored here. The two lists have different name prefixes, so the check holds
// whichever of the scene's sets is picked.
TEST(ObstaclePool, AGameModeOutsideOneToThreeKeepsTheSceneList) {
    GameFixture game;
    PoolScene scene(game, {namedSet("Easy1"), namedSet("Easy2")}, {namedSet("Scene1"), namedSet("Scene2")});
    EXPECT_EQ(scene.pool->mSelectedMode.front()._Name, "Scene1");
    EXPECT_TRUE(scene.pool->mLoaded_2nd_TrackObstacle->name().starts_with("Scene"));
}

// A mode with a single set would leave the pool empty at the second pick; the segment stays clear.
TEST(ObstaclePool, AnEmptyPoolLeavesTheSegmentClearInsteadOfReadingPastIt) {
    GameFixture game;
    game.settings().setInt("GameMode", 1);
    PoolScene scene(game, {namedSet("Only")});
    // The only set went to the second segment at the start, so this pick finds nothing and must
    // not take the set away from there.
    scene.levels->ShiftFirstTrack();
    EXPECT_FALSE(scene.pool->mLoaded_1st_TrackObstacles);
    EXPECT_EQ(scene.pool->mLoaded_2nd_TrackObstacle->name(), "Only");
}

TEST(ObstaclePool, MenuSceneShiftsSegmentsWithoutObstacles) {
    GameFixture game;
    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    game.frames(1);
    auto& levels = game.component<game::LevelManager>("/GameManager/LevelManager");
    levels.ShiftFirstTrack();
    EXPECT_EQ(levels._firstTrack->transform().position().z, 400);
    EXPECT_TRUE(game.world().findAllWithTag("Obstacle").empty());
    // The camera flies level along the track, whatever way its lens looks.
    const auto& flyer = *game.world().find("Menu Camera")->component<engine::RigidBody>();
    EXPECT_EQ(flyer.velocity(), engine::Vec3(0, 0, 24));
}

}  // namespace
}  // namespace game_tests
