/*
 * Steps wrapped actions through eases frame by frame and compares the resulting positions with
 * values worked out by hand. An ease is set up with actionWithAction, which takes over the inner
 * action's duration and completion callback, and is then run in its place; from there it pushes
 * the eased progress into the inner action through setCompletion. moveAlongX supplies an inner
 * action whose progress shows in the object's position, and easeOf wraps it. Frames count as 0.02
 * s unless _FrameRateDependant makes them last the fixture's frame time.
 */
#include <gtest/gtest.h>

#include "framework/actions/c_delay_time.h"
#include "framework/actions/c_ease_cubic.h"
#include "framework/actions/c_ease_elastic.h"
#include "framework/actions/c_ease_exponential.h"
#include "framework/actions/c_ease_none.h"
#include "framework/actions/c_move_to.h"
#include "framework/actions/c_sequence.h"
#include "tests/framework/actions/action_test_support.h"

namespace {

using action_tests::EngineFixture;
using action_tests::framesUntilComplete;
using action_tests::ReportLog;
using engine::Vec3;
using framework::ActionState;
using framework::CAction;
using framework::CEaseCubic;
using framework::CEaseElastic;
using framework::CEaseExponential;
using framework::CEaseNone;
using framework::CMoveTo;
using framework::EaseType;

// An object moved from x = 0 to x = 1: its x reads the inner action's progress directly.
CMoveTo& moveAlongX(engine::SceneObject& object, float duration) {
    auto& move = object.add<CMoveTo>();
    move.actionWith(object, Vec3(1, 0, 0), duration);
    return move;
}

// Adds the ease to the object that already holds the move. Returning the base type gives the
// instantiations one common signature, so the case table below can hold them as plain function
// pointers.
template <class Ease>
CAction& easeOf(CMoveTo& move, EaseType type) {
    auto& ease = move.object().add<Ease>();
    ease.actionWithAction(move, type);
    return ease;
}

TEST(CEaseNone, MovesExactlyAsTheWrappedActionAloneAndReportsInItsPlace) {
    EngineFixture fixture;
    ReportLog log;
    auto& alone = fixture.world().create("Alone");
    auto& eased = fixture.world().create("Eased");
    auto& plain = moveAlongX(alone, 1);
    auto& inner = moveAlongX(eased, 1);
    // Set before the wrapping, so actionWithAction replaces it: the log at the end holds "ease"
    // and no "earlier parent".
    inner.internalAnimationCallBack = log.listener("earlier parent");
    auto& ease = eased.add<CEaseNone>();
    ease.actionWithAction(inner);
    ease.internalAnimationCallBack = log.listener("ease");
    plain.runAction();
    ease.runAction();
    // Fifty float steps of 0.02 add up to slightly less than 1, so a one-second action needs frame
    // 51 to complete. Positions are compared for exact equality: this ease may not add even a
    // rounding error to the plain move.
    for (int frame = 1; frame <= 51; ++frame) {
        fixture.frames(1);
        ASSERT_EQ(eased.transform().localPosition(), alone.transform().localPosition()) << frame;
    }
    EXPECT_EQ(ease.state(), ActionState::ActionComplete);
    EXPECT_EQ(inner.state(), ActionState::ActionRun) << "driven only through setCompletion";
    EXPECT_EQ(log.events, (std::vector<std::string>{"ease"}));
}

// Every ease is sampled where its time ratio is exact (the frame time is a power of two), then
// run to the end, where the inner action lands exactly on its destination.
TEST(EasedActions, FollowTheirCurveAndEndExactlyOnTheDestination) {
    // expected is the object's x after sampleFrame frames, where the time ratio r is sampleFrame ×
    // frameTime / duration.
    struct Case {
        const char* name;
        CAction& (*make)(CMoveTo&, EaseType);
        EaseType type;
        float duration;
        float frameTime;
        int sampleFrame;
        float expected;
    };
    // The cubic ease takes its exponent from the duration d: r^(1/d) going in, r^d going out. At
    // 0.5 s and frame 2, r is 0.5, which gives 0.5² = 0.25 or √0.5 = 0.7071. In-out bends each
    // half: r = 0.75 gives 1 − 0.5 × 0.5² = 0.875. Exponential in at r = 0.5 is 2^-5 − 0.001 =
    // 0.03025. Elastic out with its period of 0.3 at r = 0.1 is 2^-1 × sin((0.1 − 0.075) × 2π /
    // 0.3) + 1 = 1.25.
    const Case cases[] = {
        {"cubic in, 0.5 s: r squared", &easeOf<CEaseCubic>, EaseType::EaseIn, 0.5f, 0.125f, 2, 0.25f},
        {"cubic out, 0.5 s: square root", &easeOf<CEaseCubic>, EaseType::EaseOut, 0.5f, 0.125f, 2, 0.70710677f},
        {"cubic in, 1 s: linear", &easeOf<CEaseCubic>, EaseType::EaseIn, 1, 0.25f, 1, 0.25f},
        {"cubic in, 2 s: square root", &easeOf<CEaseCubic>, EaseType::EaseIn, 2, 0.5f, 1, 0.5f},
        {"cubic out, 2 s: r squared", &easeOf<CEaseCubic>, EaseType::EaseOut, 2, 0.5f, 1, 0.0625f},
        {"cubic in-out, 0.5 s, first half", &easeOf<CEaseCubic>, EaseType::EaseInOut, 0.5f, 0.125f, 1, 0.125f},
        {"cubic in-out, 0.5 s, second half", &easeOf<CEaseCubic>, EaseType::EaseInOut, 0.5f, 0.125f, 3, 0.875f},
        {"exponential in", &easeOf<CEaseExponential>, EaseType::EaseIn, 1, 0.25f, 2, 0.03025f},
        {"exponential out", &easeOf<CEaseExponential>, EaseType::EaseOut, 1, 0.25f, 2, 0.96875f},
        {"exponential in-out", &easeOf<CEaseExponential>, EaseType::EaseInOut, 1, 0.25f, 2, 0.5f},
        {"elastic out overshoots early", &easeOf<CEaseElastic>, EaseType::EaseOut, 1, 0.1f, 1, 1.25f},
        {"elastic in swings below the start late", &easeOf<CEaseElastic>, EaseType::EaseIn, 1, 0.1f, 9, -0.25f},
        {"elastic in-out at the middle", &easeOf<CEaseElastic>, EaseType::EaseInOut, 1, 0.25f, 2, 0.5f},
        {"an unknown form holds the start", &easeOf<CEaseExponential>, static_cast<EaseType>(7), 1, 0.25f, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture fixture(c.frameTime);
        auto& object = fixture.world().create("Eased");
        auto& move = moveAlongX(object, c.duration);
        CAction& ease = c.make(move, c.type);
        // Without this flag a frame would count as the fixed step whatever the fixture's frame
        // time, and sampleFrame would no longer fall on the ratio the case expects.
        ease._FrameRateDependant = true;
        ease.runAction();
        fixture.frames(c.sampleFrame);
        EXPECT_NEAR(object.transform().localPosition().x, c.expected, 1e-5f);
        EXPECT_GT(framesUntilComplete(fixture, ease), 0);
        // Exact, unlike the sample above: the last frame must set the destination itself, even for
        // the unknown form, which stays at 0 until then.
        EXPECT_EQ(object.transform().localPosition(), Vec3(1, 0, 0));
    }
}

TEST(CEaseElastic, ActionWithActionResetsThePeriodAndALaterOneTakesEffect) {
    EngineFixture fixture(0.1f);
    auto& object = fixture.world().create("Eased");
    auto& ease = object.add<CEaseElastic>();
    // Overwritten by actionWithAction, so a period of one's own has to be set after the wrapping.
    ease._Period = 0.6f;
    ease.actionWithAction(moveAlongX(object, 1), EaseType::EaseOut);
    EXPECT_FLOAT_EQ(ease._Period, 0.3f);
    // With this period the first frame gives 0.75; had the ease kept 0.3, it would give 1.25.
    ease._Period = 0.6f;
    ease._FrameRateDependant = true;
    ease.runAction();
    fixture.frames(1);
    // 2^-1 × sin((0.1 − 0.15) × 2π / 0.6) + 1
    EXPECT_NEAR(object.transform().localPosition().x, 0.75f, 1e-5f);
}

// The inner move lasts 0.5 s, so a frame of 0.125 s advances r by 0.25, and EaseIn squares it:
// 0.0625 after one frame, 0.25 after two.
TEST(CEaseAction, PausedHalfWayContinuesTheCurveFromWhereItStopped) {
    EngineFixture fixture(0.125f);
    auto& object = fixture.world().create("Eased");
    CAction& ease = easeOf<CEaseCubic>(moveAlongX(object, 0.5f), EaseType::EaseIn);
    ease._FrameRateDependant = true;
    ease.runAction();
    fixture.frames(1);
    ease.pauseAction();
    // Forty paused frames are 5 s, ten times the duration. If they counted, the ease would be
    // complete before it is resumed.
    fixture.frames(40);
    EXPECT_NEAR(object.transform().localPosition().x, 0.0625f, 1e-6f);
    ease.resumeAction();
    fixture.frames(1);
    EXPECT_NEAR(object.transform().localPosition().x, 0.25f, 1e-6f);
    // Two frames ran before this, and four steps of 0.125 add up to exactly 0.5, so no extra frame
    // is needed for rounding.
    EXPECT_EQ(framesUntilComplete(fixture, ease), 2);
}

// A wrapped action reports to its ease only, so it no longer moves a sequence it was in; the ease
// placed in the sequence in its stead does.
TEST(CEaseAction, TakesTheWrappedActionsPlaceInASequence) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Eased");
    auto& wrappedAfter = moveAlongX(object, 0.5f);
    auto& inOld = object.add<framework::CSequence>();
    inOld.actionWithActions({wrappedAfter});
    inOld.internalAnimationCallBack = log.listener("old sequence");
    // Wrapping comes after the old sequence was built, so the ease takes the callback through
    // which that sequence would have learned that its action ended.
    CAction& ease = easeOf<CEaseExponential>(wrappedAfter, EaseType::EaseOut);
    inOld.runAction();
    // Sixty frames are 1.2 s, well past the action's 0.5 s, so the old sequence has had ample time
    // to report.
    fixture.frames(60);
    EXPECT_TRUE(log.events.empty());

    auto& inNew = object.add<framework::CSequence>();
    inNew.actionWithActions({ease});
    inNew.internalAnimationCallBack = log.listener("new sequence");
    inNew.runAction();
    // Unlike 50 steps towards 1 s, 25 float steps of 0.02 do reach 0.5, so no 26th frame is
    // needed.
    EXPECT_EQ(framesUntilComplete(fixture, ease), 25);
    EXPECT_EQ(log.events, (std::vector<std::string>{"new sequence"}));
}

TEST(CEaseAction, WithoutAnInnerActionNeverRuns) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Eased");
    // Two ways to lack an inner action: this ease never gets actionWithAction, while the next one
    // is given a move on another object that is then destroyed.
    auto& never = object.add<CEaseNone>();
    auto& orphan = object.add<CEaseCubic>();
    auto& doomed = fixture.world().create("Doomed");
    orphan.actionWithAction(moveAlongX(doomed, 1), EaseType::EaseIn);
    doomed.destroy();
    // Lets the destruction take effect before the eases are run.
    fixture.frames(1);
    never.runAction();
    orphan.runAction();
    fixture.frames(60);
    EXPECT_EQ(never.state(), ActionState::ActionNotRunning);
    EXPECT_EQ(orphan.state(), ActionState::ActionNotRunning);
}

// A delay does not honour _SelfUpdate: it runs and reports by itself, the ease ignores that and
// still completes after its own duration.
TEST(CEaseAction, AnInnerDelayRunsByItselfAndTheEaseKeepsItsOwnTime) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Eased");
    auto& delay = object.add<framework::CDelayTime>();
    delay.actionWithDuration(0.5f);
    auto& ease = object.add<CEaseNone>();
    ease.actionWithAction(delay);
    delay._Duration = 2;  // too late: the ease took the duration when it wrapped
    // Running the ease starts the delay too. The ease finishes after the 0.5 s it took at
    // wrapping, while the delay counts on towards its new 2 s.
    ease.runAction();
    EXPECT_EQ(framesUntilComplete(fixture, ease), 25);
    EXPECT_EQ(delay.state(), ActionState::ActionRun);
    EXPECT_GT(framesUntilComplete(fixture, delay), 0);
}

}  // namespace
