/*
 * Checks the single actions that wait or call back: CCallFunc, CCallFuncWithObj and CDelayTime.
 * Each test adds an action to an object in a fresh engine, runs it, steps frames by hand and
 * compares the state and the logged reports. The call actions finish inside runAction, whereas a
 * delay needs frames to advance it. A delay of one second takes 51 frames here, and the pause,
 * inactivity and rerun tests all count against that number.
 */
#include <gtest/gtest.h>

#include "framework/actions/c_call_func.h"
#include "framework/actions/c_call_func_with_obj.h"
#include "framework/actions/c_delay_time.h"
#include "tests/framework/actions/action_test_support.h"

namespace {

using action_tests::EngineFixture;
using action_tests::framesUntilComplete;
using action_tests::ReportLog;
using framework::ActionState;
using framework::CCallFunc;
using framework::CCallFuncWithObj;
using framework::CDelayTime;

// No frame is run: the state goes from not running to complete within runAction itself, even with
// nothing to call.
TEST(CCallFunc, WithoutCallbacksJustCompletes) {
    EngineFixture fixture;
    auto& call = fixture.world().create("Call").add<CCallFunc>();
    EXPECT_EQ(call.state(), ActionState::ActionNotRunning);
    call.runAction();
    EXPECT_EQ(call.state(), ActionState::ActionComplete);
}

TEST(CCallFunc, CompletesThenCallsTheUserThenTheParent) {
    EngineFixture fixture;
    ReportLog log;
    auto& call = fixture.world().create("Call").add<CCallFunc>();
    call.actionWithCallBack([&] {
        // The state is already complete when the user's callback runs, so a callback may rely on
        // it.
        EXPECT_EQ(call.state(), ActionState::ActionComplete);
        log.events.push_back("user");
    });
    call.internalAnimationCallBack = log.listener("parent");
    call.runAction();
    EXPECT_EQ(log.events, (std::vector<std::string>{"user", "parent"}));
    // Both callbacks stay attached after a run, so the second run adds two more events to the
    // first two.
    call.runAction();
    EXPECT_EQ(log.events.size(), 4u);
}

TEST(CCallFuncWithObj, HandsOverItsObjectWithoutPassingThroughRun) {
    EngineFixture fixture;
    ReportLog log;
    auto& holder = fixture.world().create("Holder");
    auto& handed = fixture.world().create("Handed");
    auto& call = holder.add<CCallFuncWithObj>();
    std::vector<engine::SceneObject*> received;
    call.actionWithCallBack(
        [&](engine::SceneObject* object) {
            EXPECT_EQ(call.state(), ActionState::ActionComplete);
            received.push_back(object);
            log.events.push_back("user");
        },
        &handed);
    call.internalAnimationCallBack = log.listener("parent");
    call.runAction();
    EXPECT_EQ(log.events, (std::vector<std::string>{"user", "parent"}));

    // A destroyed object reaches the callback as null.
    handed.destroy();
    fixture.frames(1);
    call.runAction();
    // The pointer to the destroyed object serves only as an address to compare with the one
    // received in the first run; it is not dereferenced.
    EXPECT_EQ(received, (std::vector<engine::SceneObject*>{&handed, nullptr}));
}

// The progress is a running float sum, so rounding decides the frame. At 0.02 a frame, fifty
// additions end just under 1 and a 51st is needed; for half a second the step is 0.04 and 25
// additions suffice. Only with _FrameRateDependant set does the fixture's frame time count.
TEST(CDelayTime, CompletesInTheFrameThatTheSinglePrecisionProgressReachesOne) {
    struct Case {
        const char* name;
        float duration;
        bool frameRateDependant;
        float frameTime;
        int completionFrame;
    };
    const Case cases[] = {
        {"fifty additions of 0.02 stay below 1", 1.0f, false, 0.02f, 51},
        {"half a second", 0.5f, false, 0.02f, 25},
        {"fixed step whatever the frame time", 1.0f, false, 0.1f, 51},
        {"fixed step even when frames take no time", 1.0f, false, 0.0f, 51},
        {"frame time 0.1", 1.0f, true, 0.1f, 10},
        {"zero duration: infinite rate", 0.0f, false, 0.02f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture fixture(c.frameTime);
        ReportLog log;
        auto& delay = fixture.world().create("Delay").add<CDelayTime>();
        delay.actionWithDuration(c.duration);
        delay._FrameRateDependant = c.frameRateDependant;
        delay.internalAnimationCallBack = log.listener("done");
        delay.runAction();
        // Even a zero duration leaves the delay running after runAction; it completes in the first
        // frame.
        EXPECT_EQ(delay.state(), ActionState::ActionRun);
        EXPECT_EQ(framesUntilComplete(fixture, delay), c.completionFrame);
        EXPECT_EQ(log.events.size(), 1u);
        // Further frames must not repeat the report of a completed delay.
        fixture.frames(5);
        EXPECT_EQ(log.events.size(), 1u);
    }
}

TEST(CDelayTime, PausedHalfWayNeedsOnlyItsRemainingFrames) {
    EngineFixture fixture;
    auto& delay = fixture.world().create("Delay").add<CDelayTime>();
    delay.runAction();
    fixture.frames(20);
    delay.pauseAction();
    EXPECT_EQ(delay.state(), ActionState::ActionPause);
    fixture.frames(100);
    EXPECT_EQ(delay.state(), ActionState::ActionPause);
    delay.resumeAction();
    // 20 of the 51 frames passed before the pause and the 100 paused frames add nothing, which
    // leaves 31.
    EXPECT_EQ(framesUntilComplete(fixture, delay), 31);
}

TEST(CDelayTime, RunAgainAfterCompletingLastsItsFullDurationAgain) {
    EngineFixture fixture;
    auto& delay = fixture.world().create("Delay").add<CDelayTime>();
    delay.runAction();
    ASSERT_EQ(framesUntilComplete(fixture, delay), 51);
    delay.runAction();
    EXPECT_EQ(delay.state(), ActionState::ActionRun);
    EXPECT_EQ(framesUntilComplete(fixture, delay), 51);
}

TEST(CDelayTime, IgnoresSelfUpdateAndStandsStillOnAnInactiveObject) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Delay");
    auto& delay = object.add<CDelayTime>();
    // Switching _SelfUpdate off does not stop a CDelayTime: the 10 frames that follow still count,
    // so 51 - 10 = 41 remain after the object is active again.
    delay._SelfUpdate = false;
    delay.runAction();
    fixture.frames(10);
    object.setActive(false);
    fixture.frames(100);
    EXPECT_EQ(delay.state(), ActionState::ActionRun);
    object.setActive(true);
    EXPECT_EQ(framesUntilComplete(fixture, delay), 41);
}

TEST(CDelayTime, PauseAndResumeOutsideTheirStatesChangeNothing) {
    EngineFixture fixture;
    auto& delay = fixture.world().create("Delay").add<CDelayTime>();
    delay.pauseAction();
    EXPECT_EQ(delay.state(), ActionState::ActionNotRunning);
    delay.resumeAction();
    EXPECT_EQ(delay.state(), ActionState::ActionNotRunning);
    delay.runAction();
    // Resuming a delay that is already running neither restarts it nor skips ahead, as the full 51
    // frames below show.
    delay.resumeAction();
    EXPECT_EQ(delay.state(), ActionState::ActionRun);
    ASSERT_EQ(framesUntilComplete(fixture, delay), 51);
    delay.pauseAction();
    EXPECT_EQ(delay.state(), ActionState::ActionComplete);
}

TEST(CDelayTime, NegativeDurationNeverCompletes) {
    EngineFixture fixture;
    auto& delay = fixture.world().create("Delay").add<CDelayTime>();
    delay.actionWithDuration(-1);
    delay.runAction();
    // 0 is the helper's answer for "not within the limit", so the delay is still running after 300
    // frames.
    EXPECT_EQ(framesUntilComplete(fixture, delay, 300), 0);
    EXPECT_EQ(delay.state(), ActionState::ActionRun);
}

}  // namespace
