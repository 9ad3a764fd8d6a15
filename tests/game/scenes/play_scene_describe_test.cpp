/*
 * Checks the text that the play scene's components give an inspector against the live objects.
 * SetUp brings the scene to a run in progress with some time on the clock; a test then fetches a
 * component, records its description with RecordingInspector and looks fields up by label. The
 * second test first drives the player into an obstacle set and describes the components
 * afterwards, so the recorded values are those the crash left behind.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/controls/controls.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stats_manager.h"
#include "game/screens/count_down_screen.h"
#include "support/recording_inspector.h"

namespace game_tests {
namespace {

// What the inspector shows of the play scene's own components while a run goes on and after its
// first crash: their fields with the live values, references as the target's path or "absent".
class PlaySceneDescriptionTest : public ::testing::Test {
protected:
    // The mode is stored before the load so that the scene comes up with it. The ten frames
    // afterwards put time on the run timer, which the first test needs above zero.
    void SetUp() override {
        game.settings().setInt("GameMode", 1);
        game.loadPlaySceneRunning();
        game.frames(10);
    }
    // The reference must be set, because it is followed directly; empty ones are compared with the
    // word "absent" instead.
    static std::string pathOf(const engine::Ref<engine::SceneObject>& object) { return object->path(); }

    GameFixture game;
};

TEST_F(PlaySceneDescriptionTest, ARunningRunShowsItsStateTimesAndWhereItsReferencesPoint) {
    const auto& manager = game.component<game::GameManager>("/GameManager");
    const auto seenManager = RecordingInspector::of(manager);
    EXPECT_EQ(seenManager.at("game state"), "RUNNING");
    EXPECT_EQ(seenManager.at("revives shown"), "0");
    EXPECT_EQ(seenManager.at("controls"), "/Player");
    EXPECT_EQ(seenManager.at("continue screen"), pathOf(manager.continueScreen));
    EXPECT_NE(seenManager.at("pause screen"), "absent");

    const auto seenControls = RecordingInspector::of(game.component<game::Controls>("/Player"));
    EXPECT_EQ(seenControls.at("speed"), "30");
    EXPECT_EQ(seenControls.at("steering"), "touch");
    EXPECT_EQ(seenControls.at("sensitivity"), "5");

    const auto& stats = game.component<game::StatsManager>("/GameManager/StatsManager");
    const auto seenStats = RecordingInspector::of(stats);
    EXPECT_GT(stats.runTime(), 0.0f);
    // Formatting the live float the same way gives the same digits, so no rounded constant is
    // needed here.
    EXPECT_EQ(seenStats.at("run time"), fmt::format("{}", stats.runTime()));
    EXPECT_EQ(seenStats.at("game mode"), "1");
    EXPECT_EQ(seenStats.at("screen manager"), "/GameManager");

    const auto seenCountDown = RecordingInspector::of(game.component<game::CountDownScreen>("CountDown"));
    EXPECT_EQ(seenCountDown.at("step"), "GO!");
    EXPECT_EQ(seenCountDown.at("on finish load screen"), "PauseButtonScreen");

    // The first segment starts clear; the second carries a set drawn from the pool.
    const auto& pool = game.component<game::ObstacleCreationManager>("/GameManager/LevelManager");
    const auto seenPool = RecordingInspector::of(pool);
    EXPECT_EQ(seenPool.at("first track's set"), "absent");
    EXPECT_EQ(seenPool.at("second track's set"), pathOf(pool.mLoaded_2nd_TrackObstacle));
    // Mode 1 draws from the easy sets, and the one standing on the second track has left the pool:
    // of five sets, four would remain.
    EXPECT_EQ(seenPool.at("sets in the pool"), std::to_string(pool._EasyMode.size() - 1));
    EXPECT_EQ(seenPool.at("set hit"), "absent");
}

TEST_F(PlaySceneDescriptionTest, AfterTheFirstCrashTheStateTheOfferAndTheSetHitShow) {
    const auto& pool = game.component<game::ObstacleCreationManager>("/GameManager/LevelManager");
    engine::SceneObject& set = *pool.mLoaded_2nd_TrackObstacle.get();
    // The collider sits on the set's first child, while the pool reports the set itself as hit, so
    // the later check compares with the root's path.
    game.touch(*game.world().find("Player"), *set.transform().children().front()->object().component<engine::Collider>());
    game.frames(1);

    const auto seenManager = RecordingInspector::of(game.component<game::GameManager>("/GameManager"));
    EXPECT_EQ(seenManager.at("game state"), "GAMEOVER");
    EXPECT_EQ(seenManager.at("revives shown"), "1");
    EXPECT_EQ(RecordingInspector::of(pool).at("set hit"), set.path());

    const auto& controls = game.component<game::Controls>("/Player");
    const engine::Vec3 target = controls.pullBackTarget();
    EXPECT_EQ(RecordingInspector::of(controls).at("pull-back target"),
              fmt::format("({}, {}, {})", target.x, target.y, target.z));
}

}  // namespace
}  // namespace game_tests
