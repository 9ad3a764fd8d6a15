/*
 * Checks the animations that play on an interface element once BeginAnimation is called: scale,
 * move, count and colour. Those with a curve advance a curve time by the frame step divided by the
 * duration and apply the curve's value to the element, while the counter changes its label by one
 * a frame. Curve, duration and end value are set before BeginAnimation, and the frames that follow
 * do the work. The tests rely on a frame step of 0.02.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/image.h"
#include "framework/gui/post_entry_color_change.h"
#include "framework/gui/post_entry_count_up.h"
#include "framework/gui/post_entry_move.h"
#include "framework/gui/post_entry_scale.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineFixture;

TEST(PostEntryAnimation, CurveTimeAdvancesByRateAndWrapsAfterTwo) {
    EngineFixture fixture;
    auto& scale = fixture.world().create("Badge").add<framework::PostEntryScale>();
    // The arguments are time and value of the start, then of the end, so this curve is constantly
    // 1 and just the time is under test.
    scale._Curve = engine::HermiteCurve::linear(0, 1, 1, 1);
    scale._Duration = 0.5f;
    scale.BeginAnimation();
    fixture.frames(1);
    // A duration of 0.5 gives a rate of 2, and 0.02 * 2 = 0.04.
    EXPECT_FLOAT_EQ(scale.curveTime(), 0.04f);
    float previous = scale.curveTime();
    bool wrapped = false;
    // At 0.04 a frame, 2 is reached after about 50 frames, so 60 are enough. The last time before
    // the drop is kept in previous, to check that the wrap came at 2 and not at the curve's end at
    // 1.
    for (int frame = 0; frame < 60 && !wrapped; ++frame) {
        fixture.frames(1);
        wrapped = scale.curveTime() < previous;
        if (!wrapped) previous = scale.curveTime();
    }
    ASSERT_TRUE(wrapped);
    EXPECT_GE(previous + 0.04f, 2.0f - 1e-4f);
    EXPECT_LT(scale.curveTime(), 1.0f);
    scale.StopAnimation();
    const float stopped = scale.curveTime();
    fixture.frames(3);
    EXPECT_EQ(scale.curveTime(), stopped);
}

TEST(PostEntryCountUp, CountsDownOneStepPerFrameAndReports) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Coins");
    auto& label = object.add<engine::Label>();
    label.setText("10");
    auto& count = object.add<framework::PostEntryCountUp>();
    count._FinalValue = 7;
    int reports = 0;
    count._CallBack = [&] { ++reports; };
    count.BeginAnimation();
    std::vector<std::string> shown;
    // Two frames more than the three steps from 10 to 7 show that the count stops at its target
    // and that the callback does not fire again.
    for (int frame = 0; frame < 5; ++frame) {
        fixture.frames(1);
        shown.push_back(label.text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "7", "7"}));
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(count.active());
}

TEST(PostEntryCountUp, ANonNumericLabelCountsFromZero) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Coins");
    object.add<engine::Label>().setText("many");
    auto& count = object.add<framework::PostEntryCountUp>();
    count._FinalValue = 2;
    count.BeginAnimation();
    // The text has no number, so the count runs 0, 1, 2 and needs two frames.
    fixture.frames(2);
    EXPECT_EQ(object.component<engine::Label>()->text(), "2");
}

TEST(PostEntryMove, EachBeginScalesTheVerticalDistanceAgain) {
    EngineFixture fixture(0.02f, 1080, 1920);  // 9:16, multiplier 4/3
    auto& move = fixture.world().create("Panel").add<framework::PostEntryMove>();
    move._Curve = engine::HermiteCurve::linear(0, 1, 1, 1);
    move._MoveDifference = {0, 4, 0};
    move.BeginAnimation();
    // BeginAnimation writes the scaled distance back into the public field: 4 / (4/3) = 3. A
    // second begin starts from that 3 and gives 3 / (4/3) = 2.25, so a restart moves the panel
    // less far.
    EXPECT_NEAR(move._MoveDifference.y, 3.0f, 1e-5f);
    fixture.frames(1);
    EXPECT_NEAR(move.object().transform().localPosition().y, 3.0f, 1e-5f);
    move.BeginAnimation();
    EXPECT_NEAR(move._MoveDifference.y, 2.25f, 1e-5f);
}

TEST(PostEntryScale, ACurveFromZeroGrowsTheElementFromNothing) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Badge");
    object.transform().setLocalScale({2, 2, 1});
    auto& scale = object.add<framework::PostEntryScale>();
    scale._Curve = engine::HermiteCurve::linear(0, 0, 1, 1);
    scale.BeginAnimation();
    fixture.frames(1);
    // The curve multiplies the element's own scale of 2. With the duration left at its default,
    // one frame gives a curve time of 0.02, and 50 frames reach 1 and the full size.
    EXPECT_NEAR(object.transform().localScale().x, 2 * 0.02f, 1e-5f);
    fixture.frames(49);
    EXPECT_NEAR(object.transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(object.transform().localScale().z, 1);
}

}  // namespace

namespace {

// The colour runs from the element's own to the end colour along the curve (not clamped), on an
// image when there is one, else on the label.
TEST(PostEntryColorChange, FadesTheImageOrElseTheLabelAlongTheCurve) {
    for (const bool withImage : {true, false}) {
        SCOPED_TRACE(withImage);
        testing_support::EngineFixture fixture;
        auto& object = fixture.world().create("Banner");
        auto& label = object.add<engine::Label>();
        label.setColor({0, 0, 0, 1});
        // The label is there in both passes, so the second pass shows the fallback and the first
        // shows that the image takes precedence.
        engine::Image* image = withImage ? &object.add<engine::Image>() : nullptr;
        if (image) image->setColor({0, 0, 0, 1});
        auto& fade = object.add<framework::PostEntryColorChange>();
        fade._Curve = engine::HermiteCurve::linear(0, 0, 1, 1);
        fade._Duration = 1;
        fade._EndColor = {1, 0.5f, 0, 0};
        fade.BeginAnimation();
        fixture.frames(25);  // half-way: 25 steps of 0.02 at a rate of 1 a second
        const engine::Color seen = image ? image->color() : label.color();
        // Half-way from (0, 0, 0, 1) to (1, 0.5, 0, 0) is (0.5, 0.25, 0, 0.5), so alpha falls
        // while red and green rise.
        EXPECT_NEAR(seen.x, 0.5f, 1e-4f);
        EXPECT_NEAR(seen.y, 0.25f, 1e-4f);
        EXPECT_NEAR(seen.w, 0.5f, 1e-4f);
        if (image) {
            EXPECT_EQ(label.color(), engine::Color(0, 0, 0, 1)) << "the label is left alone";
        }
    }
}

}  // namespace
