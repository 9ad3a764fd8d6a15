/*
 * Checks the actions that move a colour to a destination: on an image, a material, a sprite and
 * the scene's ambient light. Each test gives an action its target, runs it, steps frames and reads
 * the colour back from the target itself. The variants differ in ways callers can notice: when a
 * zero duration completes, whether the frame time matters, and what a missing target does. The
 * last tests wrap a colour action in an ease, which then drives its progress.
 */
#include <gtest/gtest.h>

#include "framework/actions/c_change_color.h"
#include "framework/actions/c_change_color_gui_texture.h"
#include "framework/actions/c_change_color_mat.h"
#include "framework/actions/c_ease_none.h"
#include "framework/actions/c_screen_change_color.h"
#include "tests/framework/actions/action_test_support.h"

namespace {

using action_tests::EngineFixture;
using action_tests::framesUntilComplete;
using action_tests::ReportLog;
using engine::Color;
using framework::ActionState;
using framework::CChangeColor;
using framework::CChangeColorGUITexture;
using framework::CChangeColorMat;
using framework::CScreenChangeColor;

// Compares channel by channel, so that a failure names the channel by its index. The tolerance
// absorbs the rounding of interpolated colours; end colours that must be hit exactly are mostly
// compared with EXPECT_EQ instead.
void expectNear(Color actual, Color expected, float tolerance = 1e-5f) {
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(actual[channel], expected[channel], tolerance) << channel;
}

TEST(CChangeColorGUITexture, FadesAllFourChannelsAndEndsExactlyInThe51stFrame) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Picture");
    auto& image = object.add<engine::Image>();
    image.setColor(Color(1, 1, 1, 1));
    auto& fade = object.add<CChangeColorGUITexture>();
    fade.actionWith(image, Color(0, 0, 0, 0), 1);
    fade.runAction();
    fixture.frames(25);
    // 25 steps of 0.02 give a progress of 0.5, half way from 1 to 0 in each channel, alpha
    // included.
    expectNear(image.color(), Color(0.5f));
    fixture.frames(25);
    // After 50 frames the summed progress is still just below 1, so the fade is running; the 51st
    // frame completes it and sets the exact destination.
    EXPECT_EQ(fade.state(), ActionState::ActionRun);
    fixture.frames(1);
    EXPECT_EQ(image.color(), Color(0, 0, 0, 0));
    EXPECT_EQ(fade.state(), ActionState::ActionComplete);
}

TEST(CChangeColorGUITexture, StartsFromTheColourTheImageHasWhenRun) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Picture");
    auto& image = object.add<engine::Image>();
    auto& fade = object.add<CChangeColorGUITexture>();
    fade._TargetTexture = &image;  // as a scene sets it
    fade._DestinationColor = Color(0, 0, 1, 1);
    // This value is overwritten: runAction takes the start colour from the image, so a colour set
    // at any time before the run is the one the fade begins with.
    fade._StartColor = Color(0.3f);
    fixture.frames(3);
    image.setColor(Color(1, 0, 0, 1));
    fade.runAction();
    EXPECT_EQ(fade._StartColor, Color(1, 0, 0, 1));
    fixture.frames(25);
    // Half way from (1, 0, 0, 1) to (0, 0, 1, 1); red falls and blue rises while green and alpha
    // stay put.
    expectNear(image.color(), Color(0.5f, 0, 0.5f, 1));
}

// With a duration of zero or less, here 0 and -2, these two actions set the destination and report
// inside runAction. No frame is run in this test, so the events stand in the order of the two
// runAction calls.
TEST(ColorActions, ImageAndMaterialSetTheDestinationAtOnceForNoDuration) {
    EngineFixture fixture;
    ReportLog log;
    auto& object = fixture.world().create("Painted");
    auto& image = object.add<engine::Image>();
    auto& toImage = object.add<CChangeColorGUITexture>();
    toImage.actionWith(image, Color(0, 1, 0, 1), 0);
    toImage.internalAnimationCallBack = log.listener("image");
    auto material = std::make_shared<engine::Material>();
    auto& toMaterial = object.add<CChangeColorMat>();
    toMaterial.actionWith(material, Color(0, 0, 1, 1), -2);
    toMaterial.internalAnimationCallBack = log.listener("material");
    toImage.runAction();
    toMaterial.runAction();
    EXPECT_EQ(log.events, (std::vector<std::string>{"image", "material"}));
    EXPECT_EQ(image.color(), Color(0, 1, 0, 1));
    EXPECT_EQ(material->color(), Color(0, 0, 1, 1));
}

TEST(CChangeColor, AlwaysAdvancesByTheFixedStep) {
    EngineFixture fixture(0.1f);
    auto sprite = std::make_shared<framework::Sprite>();
    auto& recolour = fixture.world().create("Sprites").add<CChangeColor>();
    recolour.actionWith(sprite, Color(0, 0, 0, 1), 1);
    // The flag has no effect on CChangeColor. With frames of 0.1 s it would otherwise finish in 10
    // frames, but it still takes 1 + 50 = 51.
    recolour._FrameRateDependant = true;
    recolour.runAction();
    // Cleared after the run so that the check below sees only what the frame itself marks.
    sprite->dirty = false;
    fixture.frames(1);
    EXPECT_TRUE(sprite->dirty) << "the sprite manager refreshes the colours of a changed sprite";
    EXPECT_EQ(framesUntilComplete(fixture, recolour), 50);
    EXPECT_EQ(sprite->color(), Color(0, 0, 0, 1));
}

// Unlike the image and material actions, a sprite's colour change with no duration waits for a
// frame, so code that starts it cannot count on the colour or the report when runAction returns.
TEST(CChangeColor, ZeroDurationCompletesInTheFirstFrameNotInsideRunAction) {
    EngineFixture fixture;
    ReportLog log;
    auto sprite = std::make_shared<framework::Sprite>();
    auto& recolour = fixture.world().create("Sprites").add<CChangeColor>();
    recolour.actionWith(sprite, Color(1, 0, 0, 1), 0);
    recolour.internalAnimationCallBack = log.listener("done");
    recolour.runAction();
    EXPECT_EQ(recolour.state(), ActionState::ActionRun);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(framesUntilComplete(fixture, recolour), 1);
    expectNear(sprite->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(log.events.size(), 1u);
}

TEST(CChangeColor, AnEmptySpriteMakesRunActionDoNothing) {
    EngineFixture fixture;
    auto& recolour = fixture.world().create("Sprites").add<CChangeColor>();
    recolour.runAction();
    // 60 frames is longer than the 51 a one-second change takes, so a run that had started would
    // show.
    fixture.frames(60);
    EXPECT_EQ(recolour.state(), ActionState::ActionNotRunning);
}

TEST(CScreenChangeColor, ChangesTheAmbientLightAndLeavesItAtTheDestination) {
    EngineFixture fixture;
    engine::SceneLighting lighting;
    lighting.ambientColor = Color(0, 0, 0, 1);
    fixture.engine().provide<engine::SceneLighting>(lighting);
    auto& dusk = fixture.world().create("Sky").add<CScreenChangeColor>();
    // Half a second means 0.04 a frame: after 12 frames red is about 0.48, inside the bounds
    // below, and 13 more frames make up the 25.
    dusk.actionWith(Color(1, 0.5f, 0, 1), 0.5f);
    dusk.runAction();
    fixture.frames(12);
    EXPECT_GT(lighting.ambientColor.x, 0.4f);
    EXPECT_LT(lighting.ambientColor.x, 0.6f);
    EXPECT_EQ(framesUntilComplete(fixture, dusk), 13);
    // Once complete, the light must stay at the destination, with the progress held at 1 rather
    // than running past it.
    fixture.frames(10);
    expectNear(lighting.ambientColor, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(dusk.mfMagnitudeDisplacement, 1);
}

// The scene lighting is looked up from what the engine was given; without it the action stays in
// its not running state.
TEST(CScreenChangeColor, WithoutSceneLightingRunActionDoesNothing) {
    EngineFixture fixture;
    auto& dusk = fixture.world().create("Sky").add<CScreenChangeColor>();
    dusk.runAction();
    EXPECT_EQ(dusk.state(), ActionState::ActionNotRunning);
}

TEST(CChangeColorMat, WrappedByAnEaseFollowsTheEasedProgressAndEndsOnTheDestination) {
    EngineFixture fixture(0.25f);
    auto material = std::make_shared<engine::Material>();
    material->setColor(Color(0, 0, 0, 0));
    auto& object = fixture.world().create("Painted");
    auto& recolour = object.add<CChangeColorMat>();
    recolour.actionWith(material, Color(1, 1, 1, 1), 1);
    auto& ease = object.add<framework::CEaseNone>();
    ease.actionWithAction(recolour);
    // The ease sets the pace here, so the flag goes on the ease and not on the wrapped action.
    ease._FrameRateDependant = true;
    ease.runAction();
    fixture.frames(1);
    expectNear(material->color(), Color(0.25f));
    // One frame plus three: 0.25 is exact in binary, so four additions reach exactly 1 and no
    // extra frame is needed.
    EXPECT_EQ(framesUntilComplete(fixture, ease), 3);
    EXPECT_EQ(material->color(), Color(1));
}

// CChangeColor turns its own advance back on at start, so an ease that wrapped it before its
// first frame drives an action that also advances by itself.
TEST(CChangeColor, StartUndoesAnEarlierSwitchOffOfSelfUpdate) {
    EngineFixture fixture;
    auto sprite = std::make_shared<framework::Sprite>();
    auto& object = fixture.world().create("Sprites");
    auto& recolour = object.add<CChangeColor>();
    recolour.actionWith(sprite, Color(0, 0, 0, 1), 1);
    auto& ease = object.add<framework::CEaseNone>();
    ease.actionWithAction(recolour);
    // Wrapping switches the action's own advance off, so that normally the ease alone moves it.
    EXPECT_FALSE(recolour._SelfUpdate);
    ease.runAction();
    fixture.frames(1);
    EXPECT_TRUE(recolour._SelfUpdate);
    // Both advance it in step: its own completion report reaches the ease, which ignores it and
    // completes by its own time in the same frame.
    EXPECT_EQ(framesUntilComplete(fixture, recolour), 50);
    EXPECT_EQ(ease.state(), ActionState::ActionComplete);
}

}  // namespace
