/*
 * Checks the actions that move, scale and rotate a target: the path between start and destination,
 * the exact landing, and the behaviour at zero, negative and missing input. An action is first
 * aimed with actionWith, which fixes destination and duration, and then started with runAction,
 * which reads the start value from the target unless the action was given one. After that, frames
 * advance it, or setCompletion does when _SelfUpdate is off. The families differ in how they treat
 * a duration of 0 or less, so both ways are pinned here.
 */
#include <gtest/gtest.h>

#include "framework/actions/c_move_to.h"
#include "framework/actions/c_rotate_from_to.h"
#include "framework/actions/c_rotate_to.h"
#include "framework/actions/c_scale3d.h"
#include "framework/actions/c_scale3d_curve.h"
#include "framework/actions/c_scale_to.h"
#include "framework/actions/c_sequence.h"
#include "tests/framework/actions/action_test_support.h"

namespace {

using action_tests::EngineFixture;
using action_tests::framesUntilComplete;
using action_tests::ReportLog;
using engine::Vec3;
using framework::ActionState;
using framework::CMoveTo;
using framework::CRotateFromTo;
using framework::CRotateTo;
using framework::CScale3d;
using framework::CScale3dCurve;
using framework::CScaleTo;

// Compares each axis on its own, so a failure names the one that is off. Angle checks pass a wider
// tolerance than the default.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CMoveTo, MovesInAStraightLineAndLandsExactlyInThe51stFrame) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Mover");
    auto& move = object.add<CMoveTo>();
    move.actionWith(object, Vec3(2, 0, 0), 1);
    move.runAction();
    // 25 steps of 0.02 s are half of the second, so half of the 2 units.
    fixture.frames(25);
    expectNear(object.transform().localPosition(), Vec3(1, 0, 0));
    fixture.frames(25);
    // After 50 steps the float time is still a rounding error below 1, so the move has not arrived
    // and keeps running for one more frame.
    EXPECT_LT(object.transform().localPosition().x, 2);
    EXPECT_EQ(move.state(), ActionState::ActionRun);
    fixture.frames(1);
    EXPECT_EQ(object.transform().localPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(move.state(), ActionState::ActionComplete);
}

// Along a diagonal the unit direction times the length misses the difference by an ulp; the last
// frame must still put the target on its destination, not next to it.
TEST(TransformActions, ADiagonalRunEndsExactlyOnItsDestination) {
    // make aims an action at the object and read fetches the part of the transform it changes, so
    // one loop can serve both kinds.
    struct Case {
        const char* name;
        std::function<framework::CAction&(engine::SceneObject&)> make;
        std::function<Vec3(const engine::Transform&)> read;
        Vec3 destination;
    };
    const Case cases[] = {
        {"move",
         [](engine::SceneObject& o) -> framework::CAction& {
             auto& a = o.add<CMoveTo>();
             a.actionWith(o, Vec3(1, 1, 1), 1);
             return a;
         },
         [](const engine::Transform& t) { return t.localPosition(); }, Vec3(1, 1, 1)},
        {"scale",
         [](engine::SceneObject& o) -> framework::CAction& {
             auto& a = o.add<CScaleTo>();
             // A new object has scale 1 on each axis, so going to 0 is a diagonal of length √3,
             // like the move above.
             a.actionWith(o, Vec3(0, 0, 0), 1);
             return a;
         },
         [](const engine::Transform& t) { return t.localScale(); }, Vec3(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture fixture;
        auto& object = fixture.world().create("Target");
        framework::CAction& action = c.make(object);
        action.runAction();
        EXPECT_GT(framesUntilComplete(fixture, action), 0);
        // Compared exactly on purpose; a tolerance would hide the very error this test is about.
        EXPECT_EQ(c.read(object.transform()), c.destination);
    }
}

TEST(CMoveTo, TheTwoFloatFormKeepsTheDepthOfTheMomentOfActionWith) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Mover");
    object.transform().setLocalPosition(Vec3(0, 0, 5));
    auto& move = object.add<CMoveTo>();
    move.actionWith(object, engine::Vec2(1, 1), 0.5f);
    // Moved after actionWith: the run starts at depth 9 but still heads for 5, the depth read when
    // the action was aimed.
    object.transform().setLocalPosition(Vec3(0, 0, 9));
    move.runAction();
    ASSERT_EQ(framesUntilComplete(fixture, move), 25);
    expectNear(object.transform().localPosition(), Vec3(1, 1, 5));
}

TEST(CScaleTo, TheTwoFloatFormKeepsTheDepthScaleOfTheMomentOfActionWith) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Scaled");
    auto& scale = object.add<CScaleTo>();
    scale.actionWith(object, engine::Vec2(3, 3), 1);
    // The scale was aimed while its depth was 1. runAction reads 4 as the start, and the run
    // brings the depth back to 1.
    object.transform().setLocalScale(Vec3(1, 1, 4));
    scale.runAction();
    EXPECT_EQ(scale._StartScale, Vec3(1, 1, 4));
    ASSERT_EQ(framesUntilComplete(fixture, scale), 51);
    expectNear(object.transform().localScale(), Vec3(3, 3, 1));
}

// The four actions that treat a duration of 0 or less as an order to jump.
TEST(TransformActions, ZeroOrNegativeDurationSetsTheDestinationAndReportsInsideRunAction) {
    struct Case {
        const char* name;
        std::function<framework::CAction&(engine::SceneObject&, float duration)> make;
        std::function<Vec3(const engine::Transform&)> read;
        Vec3 destination;
    };
    const Case cases[] = {
        {"move",
         [](engine::SceneObject& o, float d) -> framework::CAction& {
             auto& a = o.add<CMoveTo>();
             a.actionWith(o, Vec3(4, 5, 6), d);
             return a;
         },
         [](const engine::Transform& t) { return t.localPosition(); }, Vec3(4, 5, 6)},
        {"scale",
         [](engine::SceneObject& o, float d) -> framework::CAction& {
             auto& a = o.add<CScaleTo>();
             a.actionWith(o, Vec3(2, 3, 4), d);
             return a;
         },
         [](const engine::Transform& t) { return t.localScale(); }, Vec3(2, 3, 4)},
        {"rotate",
         [](engine::SceneObject& o, float d) -> framework::CAction& {
             auto& a = o.add<CRotateTo>();
             a.actionWith(o, Vec3(0, 90, 0), d);
             return a;
         },
         [](const engine::Transform& t) { return t.localEulerAngles(); }, Vec3(0, 90, 0)},
        {"rotate from",
         [](engine::SceneObject& o, float d) -> framework::CAction& {
             auto& a = o.add<CRotateFromTo>();
             a.actionWith(o, Vec3(0, 10, 0), Vec3(0, 0, 45), d);
             return a;
         },
         [](const engine::Transform& t) { return t.localEulerAngles(); }, Vec3(0, 0, 45)},
    };
    for (const Case& c : cases) {
        // Each duration gets a fresh fixture, so the result of the first jump cannot pass for that
        // of the second.
        for (const float duration : {0.0f, -1.0f}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(duration));
            EngineFixture fixture;
            ReportLog log;
            auto& object = fixture.world().create("Target");
            framework::CAction& action = c.make(object, duration);
            action.internalAnimationCallBack = log.listener("done");
            // No frame is stepped after this, so the state, the report and the transform checked
            // below must all come from this one call.
            action.runAction();
            EXPECT_EQ(action.state(), ActionState::ActionComplete);
            EXPECT_EQ(log.events.size(), 1u);
            expectNear(c.read(object.transform()), c.destination, 1e-3f);
        }
    }
}

TEST(TransformActions, AMissingOrDestroyedTargetMakesRunActionDoNothing) {
    EngineFixture fixture;
    ReportLog log;
    auto& holder = fixture.world().create("Holder");
    // Never aimed, while the other action loses its target. Both sit on holder, which stays alive,
    // so it is the target that is missing and not the action.
    auto& never = holder.add<CMoveTo>();
    auto& gone = fixture.world().create("Gone");
    auto& orphan = holder.add<CScale3d>();
    orphan.actionWith(gone, Vec3(2), 1);
    gone.destroy();
    // Lets the destruction take effect before runAction looks for the target.
    fixture.frames(1);
    // The element type is spelled out because pointers to two different classes give the compiler
    // no common type to deduce.
    for (framework::CAction* action : std::initializer_list<framework::CAction*>{&never, &orphan}) {
        action->internalAnimationCallBack = log.listener("done");
        action->runAction();
        EXPECT_EQ(action->state(), ActionState::ActionNotRunning);
    }
    fixture.frames(60);
    EXPECT_TRUE(log.events.empty());
}

TEST(TransformActions, WithoutSelfUpdateOnlySetCompletionMovesTheTarget) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Mover");
    auto& move = object.add<CMoveTo>();
    move.actionWith(object, Vec3(0, 4, 0), 1);
    move._SelfUpdate = false;
    move.runAction();
    // More than the duration of 1 s, yet the action neither moves the target nor completes:
    // without _SelfUpdate, frames do not advance it.
    fixture.frames(60);
    EXPECT_EQ(object.transform().localPosition(), Vec3(0));
    EXPECT_EQ(move.state(), ActionState::ActionRun);
    move.setCompletion(0.5f);
    expectNear(object.transform().localPosition(), Vec3(0, 2, 0));
    // The value is not clamped to 1: 1.5 × 4 gives 6.
    move.setCompletion(1.5f);  // beyond the destination, along the same line
    expectNear(object.transform().localPosition(), Vec3(0, 6, 0));
}

TEST(TransformActions, ADistanceTooShortIsNotTravelledButTheActionStillLastsAndReports) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Mover");
    auto& move = object.add<CMoveTo>();
    // Far below one step of visible movement: the target is left at 0 instead of being set to the
    // destination, but the full 51 frames still pass before the one report.
    move.actionWith(object, Vec3(0.000005f, 0, 0), 1);
    move.internalAnimationCallBack = log.listener("done");
    move.runAction();
    EXPECT_EQ(framesUntilComplete(fixture, move), 51);
    EXPECT_EQ(object.transform().localPosition(), Vec3(0));
    EXPECT_EQ(log.events.size(), 1u);
}

// Angles are interpolated as plain numbers, so 350 to 10 is a turn of −340 degrees, 6.8 per frame,
// and not the short one of +20.
TEST(CRotateTo, TurnsTheLongWayRoundWithoutWrapping) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Turner");
    object.transform().setLocalEulerAngles(Vec3(0, 350, 0));
    auto& rotate = object.add<CRotateTo>();
    rotate.actionWith(object, Vec3(0, 10, 0), 1);
    rotate.runAction();
    float previous = 350;
    for (int frame = 1; frame <= 50; ++frame) {
        fixture.frames(1);
        const float y = object.transform().eulerAngles().y;
        // The short way would go up from 350 in the first frame and fail here; the long way falls
        // to 343.2 and goes on falling.
        ASSERT_LT(y, previous) << "frame " << frame;
        previous = y;
        // Half of the turn: 350 − 170 = 180.
        if (frame == 25) {
            EXPECT_NEAR(y, 180, 1e-2f);
        }
    }
    fixture.frames(1);
    EXPECT_NEAR(object.transform().eulerAngles().y, 10, 1e-3f);
    EXPECT_EQ(rotate.state(), ActionState::ActionComplete);
}

TEST(CRotateFromTo, StartsFromTheGivenAnglesWhichTheFirstFrameWrites) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Turner");
    auto& rotate = object.add<CRotateFromTo>();
    rotate.actionWith(object, Vec3(0, 0, 100), Vec3(0, 0, 200), 1);
    rotate.runAction();
    // runAction alone leaves the target as it was; the given start angle is not applied before a
    // frame passes.
    expectNear(object.transform().eulerAngles(), Vec3(0));
    fixture.frames(1);
    // The first frame already includes its own step: 100 + 0.02 × 100 = 102, so 100 itself is
    // never shown.
    expectNear(object.transform().eulerAngles(), Vec3(0, 0, 102), 1e-3f);
    EXPECT_EQ(rotate._StartRot, Vec3(0, 0, 100));
}

TEST(CScale3d, AdvancesByTheFrameTimeWhateverTheFlagSays) {
    EngineFixture fixture(0.1f);
    auto& object = fixture.world().create("Scaled");
    auto& scale = object.add<CScale3d>();
    scale.actionWith(object, Vec3(2), 1);
    // Turned off to show that this action ignores it. Ten frames of 0.1 s complete the second; the
    // fixed step of 0.02 would need 51.
    scale._FrameRateDependant = false;
    scale.runAction();
    EXPECT_EQ(framesUntilComplete(fixture, scale), 10);
    expectNear(object.transform().localScale(), Vec3(2));
}

TEST(CScale3d, RunAgainWithTheTargetAtTheDestinationCompletesInItsFirstFrame) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Scaled");
    auto& scale = object.add<CScale3d>();
    scale.actionWith(object, Vec3(2, 2, 2), 0.5f);
    scale.runAction();
    ASSERT_GT(framesUntilComplete(fixture, scale), 0);
    // Puts the target exactly on the destination, so that the second run has no distance to cover.
    object.transform().setLocalScale(Vec3(2, 2, 2));
    scale.runAction();
    // Still running here: the early completion comes from the first frame, not from runAction.
    // CMoveTo differs, as it lasts its full time even when there is nothing to travel.
    EXPECT_EQ(scale.state(), ActionState::ActionRun);
    EXPECT_EQ(framesUntilComplete(fixture, scale), 1);
}

// These two do not jump at a duration of 0, unlike the four actions above: they stay running,
// write nothing and never report, so a sequence waits on them for good.
TEST(ScaleActions, ZeroDurationRunsForeverAndStopsTheSequenceThatHoldsIt) {
    for (const bool curve : {false, true}) {
        SCOPED_TRACE(curve ? "curve" : "straight");
        EngineFixture fixture;
        ReportLog log;
        auto& object = fixture.world().create("Scaled");
        // A base pointer, because the two branches create different classes and the checks below
        // serve both.
        framework::CAction* scale = nullptr;
        if (curve) {
            auto& action = object.add<CScale3dCurve>();
            action._Curve = engine::HermiteCurve::linear(0, 0, 1, 1);
            action.actionWith(object, Vec3(3), 0);
            scale = &action;
        } else {
            auto& action = object.add<CScale3d>();
            action.actionWith(object, Vec3(3), 0);
            scale = &action;
        }
        auto& sequence = object.add<framework::CSequence>();
        sequence.actionWithActions({scale});
        sequence.internalAnimationCallBack = log.listener("sequence");
        sequence.runAction();
        // 200 frames are 4 s, enough to show that the action is not merely late.
        fixture.frames(200);
        EXPECT_EQ(scale->state(), ActionState::ActionRun);
        EXPECT_EQ(object.transform().localScale(), Vec3(1));
        EXPECT_TRUE(log.events.empty());
    }
}

// Both actions share one target, so a write by either of them would spoil the scale checked at the
// end.
TEST(ScaleActions, NegativeDurationWritesNothingAndNeverReports) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Scaled");
    auto& straight = object.add<CScale3d>();
    straight.actionWith(object, Vec3(3), -1);
    straight.runAction();
    auto& curved = object.add<CScale3dCurve>();
    // The line y = x continues down to −10, so a write at a negative progress would be visible: at
    // −1 the scale would become 1 + 2 × −1 = −1.
    curved._Curve = engine::HermiteCurve::linear(-10, -10, 1, 1);
    curved.actionWith(object, Vec3(3), -1);
    curved.runAction();
    fixture.frames(100);
    EXPECT_EQ(object.transform().localScale(), Vec3(1));
    EXPECT_EQ(straight.state(), ActionState::ActionRun);
    EXPECT_EQ(curved.state(), ActionState::ActionRun);
}

TEST(CScale3dCurve, FollowsItsCurveBeyondTheDestinationAndEndsOnIt) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Scaled");
    auto& scale = object.add<CScale3dCurve>();
    // The middle key lies above 1 and has flat tangents, which makes it the peak of the curve: 1.2
    // at half time.
    scale._Curve = engine::HermiteCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    scale.actionWith(object, Vec3(3, 3, 3), 1);
    scale.runAction();
    float largest = 0;
    // Ends with the action's completion, so the duration has to be positive.
    while (scale.state() == ActionState::ActionRun) {
        fixture.frames(1);
        largest = std::max(largest, object.transform().localScale().x);
    }
    // The scale goes from 1 to 3, so the peak is 1 + 1.2 × 2 = 3.4. The curve's value is used
    // without clamping it to 1.
    EXPECT_NEAR(largest, 3 + 0.2f * 2, 1e-4f);
    EXPECT_EQ(object.transform().localScale(), Vec3(3));
}

}  // namespace
