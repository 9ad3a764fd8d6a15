/*
 * Checks two frame animations by watching which part of an atlas an image shows after each engine
 * frame. The test frames encode their own number in their u coordinate, so the image's uvRect can
 * be turned back into a frame number. The watch helper runs the engine one frame at a time and
 * records the changes, and the tests compare its record with the expected rhythm. The image
 * animation also needs pointer input, which is fed through a callback that runs before each engine
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "framework/gui/gui_animation_image.h"
#include "framework/gui/gui_frame_animation.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineFixture;

// Frames whose atlas regions lie side by side: frame i starts at u = i / 10.
framework::GUIAnimationFrames::Frames framesAlongU(int count) {
    // Numbers stay distinct and inside the 0 to 1 range for up to ten frames, as a region is 0.1
    // wide.
    framework::GUIAnimationFrames::Frames frames;
    for (int i = 0; i < count; ++i) {
        auto frame = std::make_shared<framework::Sprite>();
        frame->setUV({static_cast<float>(i) / 10, 0}, {0.1f, 1});
        frames.push_back(frame);
    }
    return frames;
}

// Rounding matters because i / 10 is not exact in float, and plain truncation could give the
// number below. An untouched image has its uvRect at x = 0 and so reads as frame 0.
int frameOnShow(const engine::Image& image) { return static_cast<int>(std::lround(image.uvRect().x * 10)); }

// Runs frames and notes, for each in which the image changed frame, that frame's number and the
// frame it now shows.
struct Ticks {
    // The two lists run in parallel: shown[i] is what appeared in engine frame frames[i].
    std::vector<int> frames;
    std::vector<int> shown;
};
// Engine frames are numbered from 1, and the callback gets the number before that frame runs, so
// input it feeds is there in time. A tick that shows the same frame number again leaves no entry,
// for example a first tick to frame 0 on an untouched image.
Ticks watch(EngineFixture& fixture, const engine::Image& image, int count, const std::function<void(int)>& before = {}) {
    Ticks ticks;
    int last = frameOnShow(image);
    for (int frame = 1; frame <= count; ++frame) {
        if (before) before(frame);
        fixture.frames(1);
        if (frameOnShow(image) == last) continue;
        last = frameOnShow(image);
        ticks.frames.push_back(frame);
        ticks.shown.push_back(last);
    }
    return ticks;
}

// Finds the objects by name over the whole world, since the carrier is not a child of the animated
// object. The pointers are borrowed from the world and must not be used once the objects are
// destroyed.
std::vector<engine::SceneObject*> carriers(engine::World& world) {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : world.objects())
        if (object->name() == "FrameAnimation") found.push_back(object.get());
    return found;
}

TEST(GUIFrameAnimation, TicksEverySixthFrameForATenthOfASecond) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Spinner");
    auto& image = object.add<engine::Image>();
    auto& animation = object.add<framework::GUIFrameAnimation>();
    animation._AnimationTextures = framesAlongU(3);
    animation._DelayBWFrames = 0.1f;
    // Six changes spaced 6 apart span 30 frames, so within 37 frames the first one must fall in
    // frames 2 to 7; the exact start is left open. At 0.02 a frame, the delay of 0.1 is five
    // steps, yet the expected spacing is six.
    const Ticks ticks = watch(fixture, image, 37);
    ASSERT_GE(ticks.frames.size(), 2u);
    for (std::size_t i = 1; i < ticks.frames.size(); ++i) EXPECT_EQ(ticks.frames[i] - ticks.frames[i - 1], 6) << i;
    EXPECT_EQ(ticks.shown, (std::vector<int>{1, 2, 0, 1, 2, 0}));
}

TEST(GUIFrameAnimation, KeepsItsChainOnOneObjectOfItsOwnThatGoesWithIt) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Spinner");
    object.add<engine::Image>();
    auto& animation = object.add<framework::GUIFrameAnimation>();
    fixture.frames(3);
    const std::vector<engine::SceneObject*> chains = carriers(fixture.world());
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0]->parent(), nullptr);
    EXPECT_NE(chains[0]->component<framework::CAction>(), nullptr);
    // Destroys just the component, not its object, and leaves one frame for the clean-up. The
    // carrier has to disappear although Spinner itself stays.
    animation.destroy();
    fixture.frames(1);
    EXPECT_TRUE(carriers(fixture.world()).empty());
}

TEST(GUIFrameAnimation, WithoutFramesOrAnImageTicksChangeNothing) {
    EngineFixture fixture;
    // One animation has frames but no image, the other an image but no frames. Both must run
    // without a change to the picture and without a log entry.
    auto& bare = fixture.world().create("Bare").add<framework::GUIFrameAnimation>();
    auto& object = fixture.world().create("Empty");
    auto& image = object.add<engine::Image>();
    object.add<framework::GUIFrameAnimation>();
    bare._AnimationTextures = framesAlongU(2);
    fixture.frames(20);
    EXPECT_EQ(image.uvRect(), (engine::Rect{0, 0, 1, 1}));
    EXPECT_TRUE(fixture.log().empty());
}

class GUIAnimationImageTest : public ::testing::Test {
protected:
    GUIAnimationImageTest() {
        fixture.engine().provide<engine::Input>(input);
        auto& object = fixture.world().create("Picture");
        image = &object.add<engine::Image>();
        animation = &object.add<framework::GUIAnimationImage>();
        animation->_AnimationTextures = framesAlongU(4);
    }

    // Presses pointer button `button` in the given frame of a watch.
    std::function<void(int)> pressAt(std::map<int, int> presses) {
        // The map is captured by value, so the callback can outlive this call. Its key is the
        // frame and its value the button, which allows one press per frame. An empty map is still
        // useful, because beginFrame has to run in every watched frame.
        return [this, presses](int frame) {
            input.beginFrame();
            if (const auto press = presses.find(frame); press != presses.end()) {
                input.pressPointer(press->second, {10, 10});
                input.releasePointer(press->second, {10, 10});
            }
        };
    }

    EngineFixture fixture;
    engine::Input input;
    engine::Image* image = nullptr;
    framework::GUIAnimationImage* animation = nullptr;
};

TEST_F(GUIAnimationImageTest, TicksEveryFrameAndIsAnImageItem) {
    const Ticks ticks = watch(fixture, *image, 6, pressAt({}));
    EXPECT_EQ(animation->itemType(), framework::eGUI_ITEM_TYPE::Image);
    EXPECT_EQ(ticks.frames, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ticks.shown, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(GUIAnimationImageTest, APrimaryPressFreezesItAndASecondaryPressLetsItGoOn) {
    // Frame 8 repeats the primary press to show that it does not act as a toggle; the animation
    // resumes with button 1 in frame 12.
    const Ticks ticks = watch(fixture, *image, 20, pressAt({{5, 0}, {8, 0}, {12, 1}}));
    ASSERT_FALSE(ticks.frames.empty());
    std::vector<int> whilePaused;
    // Frames 5 and 12 are left out, so the test does not depend on whether the press or the tick
    // is handled first within a frame.
    for (const int frame : ticks.frames)
        if (frame > 5 && frame < 12) whilePaused.push_back(frame);
    EXPECT_TRUE(whilePaused.empty()) << "frozen from the first press to the secondary one";
    EXPECT_GE(ticks.frames.back(), 19);
}

}  // namespace
