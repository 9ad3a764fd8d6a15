#include <gtest/gtest.h>

#include <functional>

#include "framework/actions/c_change_color_gui_texture.h"
#include "framework/actions/c_move_to.h"
#include "framework/actions/c_rotate_to.h"
#include "framework/actions/c_scale3d.h"
#include "framework/actions/c_scale_to.h"
#include "support/recording_inspector.h"
#include "tests/framework/actions/action_test_support.h"

namespace {

using action_tests::EngineFixture;
using action_tests::framesUntilComplete;
using engine::SceneObject;
using engine::Vec3;

// An interpolating action on an object of its own, aimed at a target object that is destroyed
// halfway through the run.
struct Case {
    const char* name;
    std::function<framework::CAction&(SceneObject& holder, SceneObject& target)> aim;
};

// Every interpolating action treats a target that goes away alike: it stops writing, reports no
// fault, and still completes on time, so whatever follows it in a sequence goes on.
TEST(TweenAction, ATargetDestroyedMidRunStopsTheWritesButNotTheCompletion) {
    const Case cases[] = {
        {"CMoveTo",
         [](SceneObject& holder, SceneObject& target) -> framework::CAction& {
             auto& move = holder.add<framework::CMoveTo>();
             move.actionWith(target, Vec3(10, 0, 0), 1);
             return move;
         }},
        {"CScaleTo",
         [](SceneObject& holder, SceneObject& target) -> framework::CAction& {
             auto& scale = holder.add<framework::CScaleTo>();
             scale.actionWith(target, Vec3(3), 1);
             return scale;
         }},
        {"CRotateTo",
         [](SceneObject& holder, SceneObject& target) -> framework::CAction& {
             auto& rotate = holder.add<framework::CRotateTo>();
             rotate.actionWith(target, Vec3(0, 90, 0), 1);
             return rotate;
         }},
        {"CScale3d",
         [](SceneObject& holder, SceneObject& target) -> framework::CAction& {
             auto& scale = holder.add<framework::CScale3d>();
             scale.actionWith(target, Vec3(3), 1);
             return scale;
         }},
        {"CChangeColorGUITexture",
         [](SceneObject& holder, SceneObject& target) -> framework::CAction& {
             auto& fade = holder.add<framework::CChangeColorGUITexture>();
             fade.actionWith(target.add<engine::Image>(), engine::Color(0), 1);
             return fade;
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EngineFixture fixture;
        SceneObject& target = fixture.world().create("Target");
        framework::CAction& action = each.aim(fixture.world().create("Holder"), target);
        action.runAction();
        fixture.frames(25);
        target.destroy();
        EXPECT_EQ(framesUntilComplete(fixture, action), 26) << "51 frames in all, as with a target";
        EXPECT_TRUE(fixture.log().empty()) << fixture.log().front();
    }
}

// The inspector sees where a tween stands: its state, its progress and where it is going.
TEST(TweenAction, ItsDescriptionFollowsTheRun) {
    EngineFixture fixture;
    SceneObject& target = fixture.world().create("Target");
    auto& move = fixture.world().create("Holder").add<framework::CMoveTo>();
    move.actionWith(target, Vec3(10, 0, 0), 1);
    EXPECT_EQ(RecordingInspector::of(move).at("state"), "not running");

    move.runAction();
    fixture.frames(10);
    auto seen = RecordingInspector::of(move);
    EXPECT_EQ(seen.at("state"), "running");
    EXPECT_EQ(seen.at("duration"), "1");
    EXPECT_EQ(seen.at("destination"), "(10, 0, 0)");
    EXPECT_NE(seen.at("progress"), "0");

    framesUntilComplete(fixture, move);
    seen = RecordingInspector::of(move);
    EXPECT_EQ(seen.at("state"), "complete");
    EXPECT_EQ(seen.at("progress"), "1");
}

}  // namespace
