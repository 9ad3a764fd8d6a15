#include <gtest/gtest.h>

#include "tests/framework/sprites/atlas_scene.h"

namespace {

using engine::Vec3;
using framework::ActionState;
using framework::FrameAnimation;
using sprite_tests::AtlasScene;

// The hero set up with one animation "Run" that its handler starts; answers that animation.
FrameAnimation& running(AtlasScene& scene, framework::AnimationDataParams run) {
    scene.hero->_ArrAnimationdata = {std::move(run)};
    scene.settle();
    return *scene.frameAnimations().at(0);
}

// A steady frame time of 0.25 s and a one-second cycle: one step a rendered frame.
TEST(FrameAnimation, StepsThroughItsCyclesAndCompletesWithTheLastStep) {
    struct Case {
        int repeatCount;
        int stepsToComplete;  // 0: never
    };
    for (const Case c : {Case{0, 4}, Case{2, 12}, Case{-1, 0}}) {
        SCOPED_TRACE(c.repeatCount);
        AtlasScene scene(0.25f);
        FrameAnimation& animation = running(scene, AtlasScene::animation("Run", 4, 60, c.repeatCount));
        std::vector<int> completedAt;
        animation.animationCompleteCallBack = [&](FrameAnimation& done) {
            EXPECT_EQ(&done, &animation);
            EXPECT_EQ(done.state(), ActionState::ActionComplete);
            completedAt.push_back(static_cast<int>(scene.fixture.engine().time().frameCount()));
        };
        std::vector<int> shown;
        const auto firstStep = scene.fixture.engine().time().frameCount() + 1;
        for (int step = 1; step <= 40; ++step) {
            scene.fixture.frames(1);
            shown.push_back(scene.entryOnShow());
        }
        EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 4), (std::vector<int>{1, 2, 3, 0}));
        if (c.stepsToComplete == 0) {
            EXPECT_TRUE(completedAt.empty());
            EXPECT_EQ(animation.state(), ActionState::ActionRun);
            continue;
        }
        EXPECT_EQ(completedAt, (std::vector<int>{static_cast<int>(firstStep) + c.stepsToComplete - 1}));
        EXPECT_EQ(animation._repeatCount, 0);
        // The cycles follow one another without a pause, and the last ends on entry 0.
        for (int step = 0; step < c.stepsToComplete; ++step) EXPECT_EQ(shown[step], (step + 1) % 4) << step;
        EXPECT_EQ(shown.back(), 0);
    }
}

// The surplus over a frame's share is dropped, not carried into the next frame's count.
TEST(FrameAnimation, DropsTheTimeBeyondAFramesShare) {
    AtlasScene scene(0.015f);
    // 6 / 60 s a cycle over four frames: 0.025 s a frame, so a step every other rendered frame.
    FrameAnimation& animation = running(scene, AtlasScene::animation("Run", 4, 6, -1));
    std::vector<int> stepFrames;
    int before = scene.entryOnShow();
    for (int frame = 1; frame <= 12; ++frame) {
        scene.fixture.frames(1);
        if (scene.entryOnShow() != before) stepFrames.push_back(frame);
        before = scene.entryOnShow();
    }
    EXPECT_EQ(stepFrames, (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(animation.state(), ActionState::ActionRun);
}

TEST(FrameAnimation, ResizesTheAnchorWithTheFrameAgainstTheFrameShownAtTheStart) {
    AtlasScene scene(0.25f);
    auto& anchor = scene.fixture.world().create("Anchor");
    anchor.transform().setLocalScale(Vec3(2, 3, 4));
    scene.hero->_anchor = &anchor;
    running(scene, {"Run", {"wide", "f1", "missing"}, 45, -1});
    scene.fixture.frames(1);  // f1: as wide as f0
    EXPECT_EQ(anchor.transform().localScale(), Vec3(2, 3, 4));
    scene.fixture.frames(1);  // no record: the zero rectangle
    EXPECT_EQ(scene.shown(*scene.hero).mainTextureScale(), engine::Vec2(0, 0));
    EXPECT_EQ(anchor.transform().localScale(), Vec3(0, 0, 4));
    scene.fixture.frames(1);  // twice as wide
    EXPECT_EQ(anchor.transform().localScale(), Vec3(4, 3, 4));
}

// Started again while the zero rectangle is on show, there is no size to compare against: the
// anchor keeps its scale on those axes rather than becoming infinite.
TEST(FrameAnimation, AZeroTextureScaleAtTheStartLeavesTheAnchorsScale) {
    AtlasScene scene(0.25f);
    FrameAnimation& animation = running(scene, {"Run", {"missing", "wide"}, 30, -1});
    scene.fixture.frames(1);  // onto "wide"
    scene.fixture.frames(1);  // onto the zero rectangle
    animation.stopAction();
    scene.hero->object().transform().setLocalScale(Vec3(1, 1, 1));
    animation.runAction();
    scene.fixture.frames(1);  // onto "wide" again
    EXPECT_EQ(scene.hero->object().transform().localScale(), Vec3(1, 1, 1));
}

TEST(FrameAnimation, APauseKeepsTheFrameAndTheGatheredTime) {
    AtlasScene scene(0.125f);
    FrameAnimation& animation = running(scene, AtlasScene::animation("Run", 4, 60, -1));  // two frames a step
    scene.fixture.frames(3);  // one step and half of the next
    ASSERT_EQ(scene.entryOnShow(), 1);
    animation.pauseAction();
    scene.fixture.frames(50);
    EXPECT_EQ(scene.entryOnShow(), 1);
    animation.resumeAction();
    scene.fixture.frames(1);
    EXPECT_EQ(scene.entryOnShow(), 2);
}

TEST(FrameAnimation, RunsAgainOnlyAfterAStop) {
    AtlasScene scene(0.25f);
    FrameAnimation& animation = running(scene, AtlasScene::animation("Run", 4, 60, 0));
    scene.fixture.frames(4);
    ASSERT_EQ(animation.state(), ActionState::ActionComplete);
    animation.runAction();
    scene.fixture.frames(4);
    EXPECT_EQ(animation.state(), ActionState::ActionComplete);
    EXPECT_EQ(scene.entryOnShow(), 0);

    animation.stopAction();
    animation.ActionWith(1, 1);
    animation.runAction();
    EXPECT_EQ(animation.state(), ActionState::ActionRun);
    scene.fixture.frames(1);
    EXPECT_EQ(scene.entryOnShow(), 1);
    scene.fixture.frames(7);
    EXPECT_EQ(animation.state(), ActionState::ActionComplete);
}

TEST(FrameAnimation, WithoutFramesNeverSteps) {
    AtlasScene scene(0.25f);
    FrameAnimation& animation = running(scene, {"Run", {}, 60, 0});
    scene.fixture.frames(100);
    EXPECT_EQ(animation.state(), ActionState::ActionRun);
    EXPECT_EQ(scene.entryOnShow(), 0);
}

}  // namespace
