/*
 * Runs screen fades on an Image and records in which frames the colour changes, when the callback
 * runs and what becomes of the object. A FadeScreen needs no run call: it starts by itself once
 * added and frames pass, so its fields are set before the first frame. runFade drives one fade
 * until its object is gone and returns a FadeRun for the tests to check; the last test steps the
 * frames itself to interfere halfway.
 */
#include <gtest/gtest.h>

#include "framework/actions/fade_screen.h"
#include "tests/framework/actions/action_test_support.h"

namespace {

using action_tests::EngineFixture;
using engine::Color;
using framework::FadeScreen;

// What a fade did, frame by frame, from the frame in which it started.
struct FadeRun {
    int lastFrameWritten = 0;     // the last frame whose colour differs from the one before
    int finishFrame = 0;          // the frame whose callback ran
    bool destroyRequestedInCallBack = false;
    Color lastColor{0};
};

// Stops when the object is gone or after 200 frames, so a fade that never finishes shows up as
// finishFrame 0 instead of hanging the test.
FadeRun runFade(EngineFixture& fixture, const std::function<void(FadeScreen&)>& configure, Color startColor) {
    FadeRun run;
    auto& object = fixture.world().create("Fade");
    auto& image = object.add<engine::Image>();
    image.setColor(startColor);
    auto& fade = object.add<FadeScreen>();
    // A straight curve makes the colour follow the time ratio, so it changes in each frame that
    // writes. configure runs afterwards and may replace it.
    fade._Curve = engine::HermiteCurve::linear(0, 0, 1, 1);
    configure(fade);
    int frame = 0;
    // Holds references to locals of this function, so it may run only while the loop below is
    // stepping the frames.
    fade._CallBack = [&] {
        run.finishFrame = frame;
        run.destroyRequestedInCallBack = object.destroyRequested();
    };
    const engine::Ref<engine::SceneObject> carrier = &object;
    Color before = image.color();
    while (carrier && frame < 200) {
        // Counted before the frame is stepped, so a callback running inside that frame stores its
        // own number.
        ++frame;
        fixture.frames(1);
        // Once the reference is empty the image has gone with its object and must not be read;
        // lastColor keeps the value of the frame before.
        if (!carrier) break;
        if (image.color() != before) run.lastFrameWritten = frame;
        before = run.lastColor = image.color();
    }
    return run;
}

TEST(FadeScreen, WritesEveryFrameOfItsDurationThenDestroysItsObjectAndCallsBack) {
    struct Case {
        const char* name;
        float duration;
        bool frameRateDependant;
        float frameTime;
        int lastFrameWritten;
        int finishFrame;
    };
    // In the second case frames 1 to 3 reach 0.25, 0.5 and 0.75, and frame 4 reaches the full
    // second and finishes. The first case ignores its frame time of 0.1 and counts 0.02 per frame,
    // so it ends in frame 51 instead of about 10.
    const Case cases[] = {
        {"a second at the fixed step", 1, false, 0.1f, 50, 51},
        {"a second at the frame time 0.25", 1, true, 0.25f, 3, 4},
        {"no duration: finishes at once and writes nothing", 0, false, 0.02f, 0, 1},
        {"a negative duration likewise", -1, false, 0.02f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture fixture(c.frameTime);
        const FadeRun run = runFade(
            fixture,
            [&](FadeScreen& fade) {
                fade._Duration = c.duration;
                fade._FrameRateDependant = c.frameRateDependant;
                fade._EndColor = Color(1, 0, 0, 1);
            },
            Color(0, 0, 0, 0));
        EXPECT_EQ(run.lastFrameWritten, c.lastFrameWritten);
        EXPECT_EQ(run.finishFrame, c.finishFrame);
        EXPECT_TRUE(run.destroyRequestedInCallBack);
    }
}

TEST(FadeScreen, ReachesTheEndColourWithinRoundingAndDefaultsToOpaqueWhite) {
    EngineFixture fixture;
    const FadeRun run = runFade(fixture, [](FadeScreen&) {}, Color(0, 0, 0, 0));
    EXPECT_EQ(run.finishFrame, 51);
    // The last colour seen is that of frame 50, a rounding error short of the end, hence the
    // tolerance.
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(run.lastColor[channel], 1, 1e-5f);
}

TEST(FadeScreen, KeepsTimeWhenItsImageIsRemovedAndStandsStillWhileInactive) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Fade");
    auto& image = object.add<engine::Image>();
    auto& fade = object.add<FadeScreen>();
    fade._Curve = engine::HermiteCurve::linear(0, 0, 1, 1);
    int calls = 0;
    fade._CallBack = [&] { ++calls; };
    // 10 active frames here and 40 after the pause make 50; the 51st finishes the fade. The 100
    // inactive frames between them must not count.
    fixture.frames(10);
    object.setActive(false);
    fixture.frames(100);
    object.setActive(true);
    image.destroy();
    fixture.frames(40);
    EXPECT_EQ(calls, 0);
    fixture.frames(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
