/*
 * Checks how the canvas scaler's match value follows the shape of the screen: 0, matching the
 * width, up to an aspect of 3:2, 1, matching the height, from 2:1 on, and a straight line between.
 * canvasOn builds a canvas with its scaler first; AutoCanvasScaler is then added to the same
 * object, sets the value at once and again as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/display/auto_canvas_scaler.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineFixture;

// The match starts at 0.5, so a later 0 or 1 must have been written by the component under test.
// The object owns the returned scaler.
engine::CanvasScaler& canvasOn(engine::SceneObject& object) {
    object.add<engine::Canvas>();
    engine::CanvasScaler& scaler = object.add<engine::CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    scaler.setMatchWidthOrHeight(0.5f);
    return scaler;
}

TEST(AutoCanvasScaler, MatchesWidthOnNarrowScreensAndHeightOnWideOnes) {
    struct Case {
        int width, height;
        float match;
    };
    // Between the limits the match is (aspect − 1.5) / (2 − 1.5). For 1280 × 720 the aspect is
    // 1.7778, so 0.2778 / 0.5 = 5/9.
    const Case cases[] = {
        {1024, 768, 0},        // 4:3, narrower than 3:2
        {1500, 1000, 0},       // exactly 3:2
        {1750, 1000, 0.5f},    // half way
        {1280, 720, 5.0f / 9}, // 16:9
        {2000, 1000, 1},       // exactly 2:1
        {2400, 1080, 1},       // 20:9, wider than 2:1
    };
    for (const Case& c : cases) {
        EngineFixture fixture(0.02f, c.width, c.height);
        engine::SceneObject& object = fixture.world().create("Canvas");
        engine::CanvasScaler& scaler = canvasOn(object);
        object.add<framework::AutoCanvasScaler>();
        // Read before any frame has passed, so the value must be right from the moment the
        // component is added.
        EXPECT_NEAR(scaler.matchWidthOrHeight(), c.match, 1e-5f) << c.width << "x" << c.height << " on creation";
        fixture.frames(1);
        EXPECT_NEAR(scaler.matchWidthOrHeight(), c.match, 1e-5f) << c.width << "x" << c.height;
    }
}

TEST(AutoCanvasScaler, AWideScreenScalesTheCanvasByItsHeight) {
    EngineFixture fixture(0.02f, 2400, 1080);
    engine::SceneObject& object = fixture.world().create("Canvas");
    engine::CanvasScaler& scaler = canvasOn(object);
    object.add<framework::AutoCanvasScaler>();
    fixture.frames(1);
    // With a match of 1 the height alone counts, giving 1.5; the width would give 2400 / 1280 =
    // 1.875.
    EXPECT_FLOAT_EQ(scaler.scaleFactor(2400, 1080), 1080.0f / 720);
}

TEST(AutoCanvasScaler, FollowsTheScreenEveryFrame) {
    EngineFixture fixture(0.02f, 1024, 768);
    engine::SceneObject& object = fixture.world().create("Canvas");
    engine::CanvasScaler& scaler = canvasOn(object);
    object.add<framework::AutoCanvasScaler>();
    fixture.frames(1);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 0);
    fixture.engine().screen().resize(2400, 1080);  // the phone turned, or the window grew
    fixture.frames(1);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 1);
}

TEST(AutoCanvasScaler, AnEmptyAspectRangeAlwaysMatchesTheWidth) {
    EngineFixture fixture(0.02f, 2400, 1080);
    engine::SceneObject& object = fixture.world().create("Canvas");
    engine::CanvasScaler& scaler = canvasOn(object);
    // Equal limits leave no range to divide by. The screen's aspect of 2.22 lies above both, yet
    // the match is 0.
    object.add<framework::AutoCanvasScaler>(1.8f, 1.8f);
    fixture.frames(1);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 0);
}

TEST(AutoCanvasScaler, WithoutACanvasScalerItDoesNothing) {
    EngineFixture fixture(0.02f, 2400, 1080);
    engine::SceneObject& object = fixture.world().create("Canvas");
    object.add<engine::Canvas>();
    object.add<framework::AutoCanvasScaler>();
    fixture.frames(2);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(fixture.log().empty()) << fixture.log().front();
}

}  // namespace
