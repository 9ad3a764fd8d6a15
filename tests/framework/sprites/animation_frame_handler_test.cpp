/*
 * Tests how a sprite frame handler sets itself up, shows atlas frames and runs named animations.
 * An AtlasScene supplies the manager, the parsed atlas and a hero whose fields can still be
 * changed until the first rendered frame, when set-up reads them. From then on the tests advance
 * whole frames of fixed length and read the result from the hero's own material or its list of
 * frame animations. Requests made before set-up are held in a single slot and played once set-up
 * succeeds.
 */
#include <gtest/gtest.h>

#include "framework/sprites/animation_start_up_scr.h"
#include "tests/framework/sprites/atlas_scene.h"

namespace {

using engine::Vec2;
using framework::AnimationFrameHandler;
using framework::AnimationStartUpScr;
using sprite_tests::AtlasScene;

TEST(AnimationFrameHandler, SetsUpInTheFirstFrameAndShowsItsFrameThroughItsOwnMaterial) {
    AtlasScene scene;
    // Replaces the scene's default "f0" before any frame has run, so set-up already uses it.
    scene.hero->_SpriteFrameName = "example";
    EXPECT_EQ(scene.settle(), 1);
    // The start-up component is removed once set-up has succeeded.
    EXPECT_EQ(scene.hero->object().component<AnimationStartUpScr>(), nullptr);
    const engine::Material& shown = scene.shown(*scene.hero);
    // The record is 256 128 128 64 on a 1024 × 512 atlas: u = 256 / 1024 = 0.25, and since rows
    // count from the top, v = 1 - 128 / 512 = 0.75. The scale is 128 / 1024 and 64 / 512, both
    // 0.125.
    EXPECT_EQ(shown.mainTextureOffset(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(shown.mainTextureScale(), Vec2(0.125f, 0.125f));
    // The atlas texture is shared; the offset and scale that pick the frame are not.
    EXPECT_EQ(shown.mainTexture(), scene.manager->material()->mainTexture());
    EXPECT_EQ(scene.manager->material()->mainTextureOffset(), Vec2(0, 0));
    EXPECT_EQ(scene.manager->material()->mainTextureScale(), Vec2(1, 1));
}

TEST(AnimationFrameHandler, HandlersOnOneManagerShowTheirOwnFrames) {
    AtlasScene scene;
    AnimationFrameHandler* other = scene.addHandler("Other");
    other->_SpriteFrameName = "f3";
    scene.settle();
    ASSERT_TRUE(other->initialized());
    EXPECT_EQ(scene.shown(*scene.hero).mainTextureOffset().x, 0);
    // "f3" starts at pixel 384, and 384 / 1024 = 0.375.
    EXPECT_EQ(scene.shown(*other).mainTextureOffset().x, 0.375f);
    // A name the atlas lacks leaves the current frame in place instead of blanking it.
    other->setFrameWithName("no such frame");
    EXPECT_EQ(scene.shown(*other).mainTextureOffset().x, 0.375f);
}

TEST(AnimationFrameHandler, RemembersTheLastRequestUntilItCanSetUp) {
    AtlasScene scene;
    scene.hero->_ArrAnimationdata = {AtlasScene::animation("Run", 4, 60, -1), AtlasScene::animation("Jump", 4, 60, -1)};
    // Without a manager set-up cannot finish, however many frames pass.
    scene.hero->_SpriteManager = nullptr;
    scene.fixture.frames(3);
    EXPECT_FALSE(scene.hero->initialized());
    EXPECT_EQ(scene.hero->pendingAnimation(), "Run") << "stored by the start itself";
    EXPECT_NE(scene.hero->object().component<AnimationStartUpScr>(), nullptr) << "stays, inert";
    // There is one slot, so this request replaces the stored "Run" and no animation component is
    // created yet.
    scene.hero->runAnimationNamed("Jump");
    EXPECT_EQ(scene.hero->pendingAnimation(), "Jump");
    EXPECT_TRUE(scene.frameAnimations().empty());

    scene.hero->_SpriteManager = scene.manager;
    // Set-up is called by hand once the manager is there. It plays the stored "Jump", not the
    // first animation in the array, and empties the slot.
    scene.hero->Init();
    ASSERT_TRUE(scene.hero->initialized());
    EXPECT_EQ(scene.hero->object().component<AnimationStartUpScr>(), nullptr);
    ASSERT_EQ(scene.frameAnimations().size(), 1u);
    EXPECT_EQ(scene.frameAnimations()[0]->animationName, "Jump");
    EXPECT_TRUE(scene.hero->pendingAnimation().empty());
}

TEST(AnimationFrameHandler, StartsTheStoredRunAtSetUpAndOneAnimationAtATime) {
    AtlasScene scene;
    scene.hero->_ArrAnimationdata = {AtlasScene::animation("Run", 4, 30, 0), AtlasScene::animation("Jump", 2, 120, 3)};
    scene.settle();
    ASSERT_EQ(scene.frameAnimations().size(), 1u);
    const framework::FrameAnimation& run = *scene.frameAnimations()[0];
    EXPECT_EQ(run.animationName, "Run");
    // The cycle length is the rate value over 60, whatever the number of frames: 30 / 60 = 0.5 s
    // here, and 120 / 60 = 2 s for "Jump" below.
    EXPECT_EQ(run._Duration, 0.5f);
    EXPECT_EQ(run.state(), framework::ActionState::ActionRun);

    scene.hero->runAnimationNamed("Jump");
    scene.hero->runAnimationNamed("Jump");
    // A replaced animation stays listed until its frame has ended, so one frame must pass before
    // counting. The repeated request must still leave a single "Jump".
    scene.fixture.frames(1);
    ASSERT_EQ(scene.frameAnimations().size(), 1u);
    const framework::FrameAnimation& jump = *scene.frameAnimations()[0];
    EXPECT_EQ(jump.animationName, "Jump");
    EXPECT_EQ(jump._Duration, 2);
    EXPECT_EQ(jump._repeatCount, 3);
    EXPECT_EQ(jump.uvCoords.size(), 2u);

    // An unknown name ends the running animation and starts none; the frame on show stays.
    const Vec2 before = scene.shown(*scene.hero).mainTextureOffset();
    // Names are matched by case, so "jump" is unknown although "Jump" exists.
    scene.hero->runAnimationNamed("jump");
    scene.fixture.frames(30);
    EXPECT_TRUE(scene.frameAnimations().empty());
    EXPECT_EQ(scene.shown(*scene.hero).mainTextureOffset(), before);
}

TEST(AnimationFrameHandler, GivesEachFrameItsShareOfTheCycle) {
    struct Case {
        int frames;
        int renderedFramesPerStep;
    };
    // Both cycles last 60 / 60 = 1 s. Four frames get 0.25 s each, two rendered frames of 0.125 s;
    // eight get 0.125 s, one rendered frame. These times are exact in binary, so no step slips by
    // rounding.
    for (const Case c : {Case{4, 2}, Case{8, 1}}) {
        SCOPED_TRACE(c.frames);
        AtlasScene scene(0.125f);
        scene.hero->_ArrAnimationdata = {AtlasScene::animation("Run", c.frames, 60, -1)};
        scene.settle();
        std::vector<int> shown;
        for (int frame = 0; frame < 8; ++frame) {
            scene.fixture.frames(c.renderedFramesPerStep);
            shown.push_back(scene.entryOnShow());
        }
        // The eight-frame animation goes through "f0" to "f3" twice, so both cases give the same
        // list. It begins with 1 because entry 0 is already on show after set-up.
        EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0}));
    }
}

TEST(AnimationFrameHandler, SetVisibleSwitchesTheRenderer) {
    AtlasScene scene;
    scene.settle();
    const auto& renderer = *scene.hero->object().component<engine::MeshRenderer>();
    scene.hero->setVisible(false);
    EXPECT_FALSE(renderer.enabled());
    scene.hero->setVisible(true);
    EXPECT_TRUE(renderer.enabled());
}

TEST(AnimationFrameHandler, TellsItsCallBackWhenAnAnimationCompletes) {
    AtlasScene scene(0.25f);
    scene.hero->_ArrAnimationdata = {AtlasScene::animation("Run", 4, 60, 0)};
    int completions = 0;
    // Set before set-up, because set-up itself starts the animation.
    scene.hero->animationCompleteCallBack = [&] { ++completions; };
    scene.settle();
    scene.fixture.frames(3);
    EXPECT_EQ(completions, 0);
    // Four steps of 0.25 s fill the one-second cycle, so the fourth frame completes it. With a
    // loop count of 0 it plays once and reports once.
    scene.fixture.frames(1);
    EXPECT_EQ(completions, 1);
    scene.fixture.frames(10);
    EXPECT_EQ(completions, 1);
}

TEST(AnimationFrameHandler, AnswersNoRectanglesForAnAnimationItDoesNotHold) {
    AtlasScene scene;
    scene.hero->_ArrAnimationdata = {{"Mixed", {"f1", "missing", "wide"}, 60, 0}};
    scene.settle();
    const std::vector<engine::Vec4> rectangles = scene.hero->getUVCoordForAnimationName("Mixed");
    // A frame without a record keeps its place as a zero rectangle, so the indices still match the
    // animation's frame names. An unknown animation gives an empty list instead.
    EXPECT_EQ(rectangles, (std::vector<engine::Vec4>{{0.125f, 0.75f, 0.125f, 0.125f},
                                                     engine::Vec4(0),
                                                     {0.5f, 0.75f, 0.25f, 0.125f}}));
    EXPECT_TRUE(scene.hero->getUVCoordForAnimationName("Other").empty());
}

}  // namespace
