/*
 * Checks the actions that run other actions: CSequence one after another, CSpawnAction all
 * together and CRepeat again and again. They learn that a child has finished from the child's
 * report, not by waiting for a frame, so instant children can run through completely inside
 * runAction. Most tests build children on scene objects, hand them to a composite, and compare the
 * order of names in a shared log or the frame numbers at which a call ran. Frame counts depend on
 * where a child stands in the frame's order, because a child started by a report may still advance
 * in that same frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/actions/c_call_func.h"
#include "framework/actions/c_delay_time.h"
#include "framework/actions/c_repeat.h"
#include "framework/actions/c_scale_to.h"
#include "framework/actions/c_sequence.h"
#include "framework/actions/c_spawn_action.h"
#include "tests/framework/actions/action_test_support.h"

namespace {

using action_tests::EngineFixture;
using action_tests::framesUntil;
using action_tests::framesUntilComplete;
using action_tests::ReportLog;
using framework::ActionState;
using framework::CCallFunc;
using framework::CDelayTime;
using framework::CRepeat;
using framework::CSequence;
using framework::CSpawnAction;

using Events = std::vector<std::string>;

// Adds an instant action that writes the name to the log on each run. The callback keeps a pointer
// to the log, so the log has to be alive whenever the action runs.
CCallFunc& noting(engine::SceneObject& object, ReportLog& log, std::string name) {
    auto& call = object.add<CCallFunc>();
    call.actionWithCallBack(log.note(std::move(name)));
    return call;
}

// Adds a delay to the object; 0.5 s lasts 25 frames and 1 s lasts 51 at the fixed step.
CDelayTime& delayOf(engine::SceneObject& object, float duration) {
    auto& delay = object.add<CDelayTime>();
    delay.actionWithDuration(duration);
    return delay;
}

TEST(CSequence, RunsInstantChildrenInOrderInsideRunActionThenReports) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Chain");
    auto& sequence = object.add<CSequence>();
    // A braced list is evaluated from left to right, so the children are also added to the object
    // in the order a, b, c.
    sequence.actionWithActions({noting(object, log, "a"), noting(object, log, "b"), noting(object, log, "c")});
    sequence.internalAnimationCallBack = log.listener("sequence");
    sequence.runAction();
    EXPECT_EQ(log.events, (Events{"a", "b", "c", "sequence"}));
    // The end is told to the parent only.
    EXPECT_EQ(sequence.state(), ActionState::ActionNotRunning);
}

TEST(CSequence, StartsTheNextChildInTheFrameThePreviousOneCompletes) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Chain");
    auto& first = delayOf(object, 0.5f);
    auto& second = delayOf(object, 0.5f);
    auto& sequence = object.add<CSequence>();
    sequence.actionWithActions({first, noting(object, log, "between"), second});
    sequence.internalAnimationCallBack = log.listener("sequence");
    sequence.runAction();
    // The instant child in the middle costs no frame: in frame 25 the first delay completes,
    // "between" is logged and the second delay is already running.
    EXPECT_EQ(framesUntilComplete(fixture, first), 25);
    EXPECT_EQ(log.events, Events{"between"});
    EXPECT_EQ(second.state(), ActionState::ActionRun);
    // Started inside the first delay's frame work, the second one still gets that frame's advance,
    // since it comes later in the frame's order.
    EXPECT_EQ(framesUntilComplete(fixture, second), 24);
    EXPECT_EQ(log.events, (Events{"between", "sequence"}));
}

// A sequence that comes to a child whose object is gone neither skips it nor reports its own end:
// the action after it does not run, and the parent hears nothing.
TEST(CSequence, StopsSilentlyAtADestroyedChild) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Chain");
    auto& elsewhere = fixture.world().create("Elsewhere");
    auto& first = delayOf(object, 0.5f);
    auto& sequence = object.add<CSequence>();
    sequence.actionWithActions({first, delayOf(elsewhere, 0.5f), noting(object, log, "last")});
    sequence.internalAnimationCallBack = log.listener("sequence");
    sequence.runAction();
    // Destroyed while the first child is still running, so the sequence meets the gap only when it
    // moves on in frame 25.
    elsewhere.destroy();
    EXPECT_EQ(framesUntilComplete(fixture, first), 25);
    fixture.frames(100);
    EXPECT_TRUE(log.events.empty());
}

TEST(CSequence, WithoutChildrenOrWithoutActionWithActionsRunsNothing) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Chain");
    auto& empty = object.add<CSequence>();
    empty.actionWithActions({});
    empty.internalAnimationCallBack = log.listener("empty");
    empty.runAction();

    auto& unwired = object.add<CSequence>();
    // Filling the array directly is not enough: without the actionWithActions call, runAction
    // starts none of the children and sends no report.
    unwired.marrActionsArray = {noting(object, log, "never")};
    unwired.internalAnimationCallBack = log.listener("unwired");
    unwired.runAction();
    fixture.frames(5);
    EXPECT_TRUE(log.events.empty());
}

TEST(CSequence, ARunWhileAChildRunsRestartsFromTheFirstChild) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Chain");
    auto& first = delayOf(object, 1);
    auto& sequence = object.add<CSequence>();
    sequence.actionWithActions({first, noting(object, log, "second")});
    sequence.internalAnimationCallBack = log.listener("sequence");
    sequence.runAction();
    fixture.frames(30);
    sequence.runAction();  // restarts the first child, from its progress 0
    // The full 51 frames are needed again, not the 21 that were left, and the interrupted run
    // leaves no events behind.
    EXPECT_EQ(framesUntilComplete(fixture, first), 51);
    EXPECT_EQ(log.events, (Events{"second", "sequence"}));
}

// The delay's report runs the call, the sequence's end restarts the delay, and all of this happens
// in one frame. The restarted delay has already had its advance for that frame, so the calls come
// exactly 25 frames apart.
TEST(CRepeat, EndlessRepeatOfDelayAndCallHasNoIdleFrameBetweenRuns) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Timer");
    std::vector<std::int64_t> callFrames;
    auto& call = object.add<CCallFunc>();
    call.actionWithCallBack([&] { callFrames.push_back(fixture.engine().time().frameCount()); });
    auto& sequence = object.add<CSequence>();
    sequence.actionWithActions({delayOf(object, 0.5f), call});
    auto& repeat = object.add<CRepeat>();
    repeat.actionWithAction(sequence, -1);
    repeat.internalAnimationCallBack = log.listener("repeat");
    repeat.runAction();
    fixture.frames(100);
    EXPECT_EQ(callFrames, (std::vector<std::int64_t>{25, 50, 75, 100}));
    // A count of -1 repeats without end, so the repeat never reports to its parent.
    EXPECT_TRUE(log.events.empty());
}

// The count is the number of repeats after the first run: a count of 2 logs "call" three times and
// then "repeat" once.
TEST(CRepeat, CountNRunsTheTargetNPlusOneTimesThenReports) {
    struct Case {
        int loops;
        std::size_t runs;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}}) {
        SCOPED_TRACE(c.loops);
        EngineFixture fixture;
        ReportLog log;
        auto& object = fixture.world().create("Repeat");
        auto& repeat = object.add<CRepeat>();
        repeat.actionWithAction(noting(object, log, "call"), c.loops);
        repeat.internalAnimationCallBack = log.listener("repeat");
        repeat.runAction();
        Events expected(c.runs, "call");
        expected.push_back("repeat");
        EXPECT_EQ(log.events, expected);

        // The count is used up: a second run runs the target once and reports.
        log.events.clear();
        repeat.runAction();
        EXPECT_EQ(log.events, (Events{"call", "repeat"}));
    }
}

// An instant child repeated a great many times, alone and inside a sequence of instant children:
// restarts loop, they do not nest, so the stack stays flat however large the count.
TEST(CRepeat, AnInstantChildRepeatsHundredsOfThousandsOfTimesInsideRunAction) {
    constexpr int kLoops = 300'000;
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Repeat");
    int calls = 0;
    auto& call = object.add<CCallFunc>();
    call.actionWithCallBack([&] { ++calls; });
    auto& repeat = object.add<CRepeat>();
    // All 300,001 runs happen inside the one runAction call below, with a single report at the
    // end.
    repeat.actionWithAction(call, kLoops);
    repeat.internalAnimationCallBack = log.listener("repeat");
    repeat.runAction();
    EXPECT_EQ(calls, kLoops + 1);
    EXPECT_EQ(log.events, Events{"repeat"});

    int pairs = 0;
    auto& counted = object.add<CCallFunc>();
    counted.actionWithCallBack([&] { ++pairs; });
    auto& sequence = object.add<CSequence>();
    sequence.actionWithActions({noting(object, log, "first"), counted});
    auto& outer = object.add<CRepeat>();
    outer.actionWithAction(sequence, kLoops);
    outer.runAction();
    EXPECT_EQ(pairs, kLoops + 1);
    // The log also holds the "repeat" from the first half, so only the entries named "first" are
    // counted; both children of the sequence must have run equally often.
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "first"), kLoops + 1);
}

// For ever, an instant child runs once a frame: at runAction, then from each later frame's callback,
// and not twice in the frame of runAction. Pausing holds it; over hundreds of thousands of frames
// nothing piles up.
TEST(CRepeat, AnEndlessRepeatOfAnInstantChildRunsItOnceAFrame) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Repeat");
    std::vector<std::int64_t> callFrames;
    auto& call = object.add<CCallFunc>();
    call.actionWithCallBack([&] { callFrames.push_back(fixture.engine().time().frameCount()); });
    auto& repeat = object.add<CRepeat>();
    repeat.actionWithAction(call, -1);
    // Puts the run after a finished frame, so the first call is logged with frame number 1 and the
    // next three frames add 2, 3 and 4.
    fixture.frames(1);
    repeat.runAction();  // between frames: frame 1 is the frame that ran it
    fixture.frames(3);
    EXPECT_EQ(callFrames, (std::vector<std::int64_t>{1, 2, 3, 4}));

    repeat.pauseAction();
    fixture.frames(2);
    repeat.resumeAction();
    fixture.frames(1);
    EXPECT_EQ(callFrames.back(), 7) << "paused for frames 5 and 6";

    constexpr int kFrames = 200'000;
    // Cleared so that the size below is exactly the number of calls in the 200,000 frames: one
    // each, none missed or doubled.
    callFrames.clear();
    fixture.frames(kFrames);
    EXPECT_EQ(callFrames.size(), static_cast<std::size_t>(kFrames));
}

// A pause has to pass from the repeat through the sequence to the delay that is running, and a
// resume must take the same way back.
TEST(CRepeat, PausingPausesTheRunningDelayAndResumingContinuesIt) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Timer");
    std::vector<std::int64_t> callFrames;
    auto& call = object.add<CCallFunc>();
    call.actionWithCallBack([&] { callFrames.push_back(fixture.engine().time().frameCount()); });
    auto& delay = delayOf(object, 0.5f);
    auto& sequence = object.add<CSequence>();
    sequence.actionWithActions({delay, call});
    auto& repeat = object.add<CRepeat>();
    repeat.actionWithAction(sequence, -1);
    repeat.runAction();
    fixture.frames(10);
    repeat.pauseAction();
    EXPECT_EQ(delay.state(), ActionState::ActionPause);
    fixture.frames(40);
    repeat.resumeAction();
    EXPECT_EQ(delay.state(), ActionState::ActionRun);
    fixture.frames(40);
    // 10 frames before the pause, 40 paused and the 15 still missing give 65; the next beat is a
    // full 25 frames later, at 90, which is also the last frame run.
    EXPECT_EQ(callFrames, (std::vector<std::int64_t>{65, 90}));
}

// The spawn counts its children's reports: the first one, after 51 frames, leaves it running, and
// only the last one completes it and tells the parent.
TEST(CSpawnAction, ReportsOnceWhenTheLongestChildCompletes) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Spawn");
    auto& shorter = delayOf(object, 1);
    auto& longer = delayOf(object, 2);
    auto& spawn = object.add<CSpawnAction>();
    spawn.actionWithActions({shorter, longer});
    spawn.internalAnimationCallBack = log.listener("spawn");
    spawn.runAction();
    EXPECT_EQ(spawn.state(), ActionState::ActionRun);

    EXPECT_EQ(framesUntilComplete(fixture, shorter), 51);
    EXPECT_EQ(spawn.state(), ActionState::ActionRun);
    EXPECT_TRUE(log.events.empty());
    // Asks only that the longer delay completes within the helper's limit, without fixing the
    // frame.
    EXPECT_GT(framesUntilComplete(fixture, longer), 0);
    EXPECT_EQ(spawn.state(), ActionState::ActionComplete);
    EXPECT_EQ(log.events, Events{"spawn"});
    // Extra frames show that the report is not sent again.
    fixture.frames(10);
    EXPECT_EQ(log.events, Events{"spawn"});
}

// With instant children the last report arrives while runAction is still at work, so the spawn is
// already complete when the call returns.
TEST(CSpawnAction, InstantChildrenReportInsideRunAction) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Spawn");
    auto& spawn = object.add<CSpawnAction>();
    spawn.actionWithActions({noting(object, log, "a"), noting(object, log, "b")});
    spawn.internalAnimationCallBack = log.listener("spawn");
    spawn.runAction();
    EXPECT_EQ(log.events, (Events{"a", "b", "spawn"}));
    EXPECT_EQ(spawn.state(), ActionState::ActionComplete);
}

// The first run uses up the count of children, and runAction does not set it again. In the second
// run the count is therefore already spent at the first report, and "spawn" follows both "a" and
// "b".
TEST(CSpawnAction, ASecondRunReportsAtEveryChildReportSinceTheCountOnlyGoesDown) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Spawn");
    auto& spawn = object.add<CSpawnAction>();
    spawn.actionWithActions({noting(object, log, "a"), noting(object, log, "b")});
    spawn.internalAnimationCallBack = log.listener("spawn");
    spawn.runAction();
    log.events.clear();
    spawn.runAction();
    EXPECT_EQ(log.events, (Events{"a", "spawn", "b", "spawn"}));
}

TEST(CSpawnAction, PauseAndResumeReachEveryChild) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Spawn");
    auto& a = delayOf(object, 1);
    auto& b = delayOf(object, 1);
    auto& spawn = object.add<CSpawnAction>();
    spawn.actionWithActions({a, b});
    // Unlike a CDelayTime, a spawn that is not running does go to the paused state; a runAction
    // afterwards starts it as usual.
    spawn.pauseAction();
    EXPECT_EQ(spawn.state(), ActionState::ActionPause);
    spawn.runAction();
    fixture.frames(20);
    spawn.pauseAction();
    EXPECT_EQ(a.state(), ActionState::ActionPause);
    EXPECT_EQ(b.state(), ActionState::ActionPause);
    fixture.frames(20);
    spawn.resumeAction();
    // Both delays had 20 frames before the pause, so 31 of the 51 remain, and the spawn completes
    // together with them.
    EXPECT_EQ(framesUntilComplete(fixture, spawn), 31);
}

// The end is detected from a child's report, so with no children nothing can complete the spawn
// and it stays in the running state.
TEST(CSpawnAction, EmptyRunsAndNeverReports) {
    EngineFixture fixture;
    ReportLog log;
    auto& spawn = fixture.world().create("Spawn").add<CSpawnAction>();
    spawn.actionWithActions({});
    spawn.internalAnimationCallBack = log.listener("spawn");
    spawn.runAction();
    fixture.frames(5);
    EXPECT_EQ(spawn.state(), ActionState::ActionRun);
    EXPECT_TRUE(log.events.empty());
}

TEST(CompositeActions, AChildOutlivingItsDestroyedOwnerReportsToNoOne) {
    EngineFixture fixture;
    ReportLog log;
    auto& owner = fixture.world().create("Owner");
    // The child sits on an object of its own so that destroying the owner removes the sequence but
    // leaves the delay running.
    auto& child = delayOf(fixture.world().create("Child"), 0.5f);
    auto& sequence = owner.add<CSequence>();
    sequence.actionWithActions({child});
    sequence.internalAnimationCallBack = log.listener("sequence");
    sequence.runAction();
    owner.destroy();
    // The child still completes on time in frame 25; its report must not reach the sequence that
    // is gone.
    EXPECT_EQ(framesUntilComplete(fixture, child), 25);
    EXPECT_TRUE(log.events.empty());
}

}  // namespace

namespace {

// The pulsing button: a repeat for ever of a sequence of two scales, each starting from where the
// other left the button. (A child started from a report may advance in that same frame when its
// frame call comes later in the order, so the beat is not counted in frames here.)
TEST(CompositeActions, ARepeatedPairOfScalesPulsesBetweenItsEndsAndPausesAsAWhole) {
    // The bounds are checked in every frame, so a scale that overshot or started from the wrong
    // size would fail at once with its frame number.
    EngineFixture fixture;
    ReportLog log;
    auto& button = fixture.world().create("Button");
    auto& grow = button.add<framework::CScaleTo>();
    grow.actionWith(button, engine::Vec3(1.5f, 1.5f, 1), 0.5f);
    auto& shrink = button.add<framework::CScaleTo>();
    shrink.actionWith(button, engine::Vec3(1, 1, 1), 0.5f);
    auto& beat = button.add<CSequence>();
    beat.actionWithActions({grow, shrink});
    auto& forever = button.add<CRepeat>();
    forever.actionWithAction(beat, -1);
    forever.internalAnimationCallBack = log.listener("forever");
    forever.runAction();

    float highest = 0;
    int troughs = 0;
    for (int frame = 1; frame <= 500; ++frame) {
        fixture.frames(1);
        const float x = button.transform().localScale().x;
        ASSERT_GE(x, 1) << frame;
        ASSERT_LE(x, 1.5f) << frame;
        highest = std::max(highest, x);
        // Counts the frames in which the button is at exactly 1, which works because a completed
        // scale ends on its destination without rounding error.
        troughs += x == 1;
    }
    // The peak of 1.5 itself may not be seen: if the shrink starts in the frame the growth ends,
    // it has already taken a step of 0.02, down to 1.48.
    EXPECT_GT(highest, 1.45f);
    // A beat takes about 50 frames, so 500 frames hold about ten; nine leaves room for a beat cut
    // off at the end.
    EXPECT_GE(troughs, 9);
    EXPECT_TRUE(log.events.empty());

    // Moves on into a beat so that the pause falls while a scale is under way; the single frame
    // after the resume then has to change the size.
    fixture.frames(10);
    forever.pauseAction();
    const engine::Vec3 paused = button.transform().localScale();
    fixture.frames(50);
    EXPECT_EQ(button.transform().localScale(), paused);
    forever.resumeAction();
    fixture.frames(1);
    EXPECT_NE(button.transform().localScale(), paused);
}

}  // namespace
