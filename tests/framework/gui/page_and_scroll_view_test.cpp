/*
 * Drives paging and scrolling widgets with simulated pointer input and checks where they come to
 * rest. Paging moves the main camera over the pages, while a scroll view moves its own object, so
 * the paging tests that run frames create a tagged camera first. Input goes through the fixture's
 * frame helper, one pointer state per engine frame, because drag speed is judged from the movement
 * between frames. Long runs of empty frames then let easing and gliding settle before positions
 * are compared.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/gui/c_page_view.h"
#include "framework/gui/c_paging_indicator.h"
#include "framework/gui/c_scroll_view.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineFixture;

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() : fixture(0.02f, 1080, 1920) { fixture.engine().provide<engine::Input>(input); }

    // One frame with the pointer in the given state; "this frame" flags last one frame.
    void frame(const std::function<void()>& feed = {}) {
        // Must come before the feed: it ends the flags of the previous frame, and after the feed
        // it would end the new ones too.
        input.beginFrame();
        if (feed) feed();
        fixture.frames(1);
    }

    engine::SceneObject& mainCamera() {
        auto& object = fixture.world().create("Main Camera");
        object.setTag("MainCamera");
        object.add<engine::Camera>();
        return object;
    }

    EngineFixture fixture;
    engine::Input input;
};

engine::Template indicatorTemplate() {
    // The builder runs for each dot and makes a new material every time, so colouring the current
    // dot does not colour its neighbours.
    return engine::Template("Dot", [](engine::World& world) -> engine::SceneObject& {
        auto& dot = world.create("Dot");
        dot.add<engine::MeshRenderer>(nullptr, std::make_shared<engine::Material>());
        return dot;
    });
}

engine::Color colorOf(const engine::Ref<engine::SceneObject>& indicator) {
    return indicator->component<engine::MeshRenderer>()->material()->color();
}

TEST_F(WidgetTest, PageViewWithNoPagesHasOne) {
    mainCamera();
    auto& holder = fixture.world().create("Pages");
    framework::CPageView* view = nullptr;
    {
        // The page count is set while the build scope is open and has been corrected to 1 once it
        // closes, with no frame run in between.
        const engine::World::BuildScope build(fixture.world());
        view = &holder.add<framework::CPageView>();
        view->_NumPages = 0;
    }
    EXPECT_EQ(view->_NumPages, 1);
    EXPECT_EQ(view->_Bounds.width, 0);
}

TEST_F(WidgetTest, AFlickPagesForwardAndTheIndicatorFollows) {
    auto& camera = mainCamera();
    auto& holder = fixture.world().create("Pages");
    framework::CPageView* view = nullptr;
    framework::CPagingIndicator* indicator = nullptr;
    {
        // View and indicator are set up in one scope, so the page count and the template are in
        // place before the indicator makes its dots.
        const engine::World::BuildScope build(fixture.world());
        view = &holder.add<framework::CPageView>();
        view->_NumPages = 3;
        indicator = &holder.add<framework::CPagingIndicator>();
        indicator->_PageIndicatorTemplate = indicatorTemplate();
    }
    frame();
    // Three dots are centred on the holder at x = -1, 0 and 1.
    ASSERT_EQ(indicator->indicators().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(indicator->indicators()[i]->transform().localPosition().x, static_cast<float>(i - 1));
    EXPECT_EQ(colorOf(indicator->indicators()[0]), engine::Color(1, 1, 1, 1));

    // Drag down (screen y falls) by 40 pixels in the last frame: more than 2 % of 1920 (38.4).
    frame([&] { input.pressPointer(0, {500, 1000}); });
    // The slow first move of 10 pixels is below the threshold, so the page change has to come from
    // the 40 pixels of the next frame, still counted at the release one frame later.
    frame([&] { input.movePointer({500, 990}); });
    frame([&] { input.movePointer({500, 950}); });
    frame([&] { input.releasePointer(0, {500, 950}); });
    // The view counts pages from 1 and the indicator from 0, so 2 and 1 mean the same page.
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(indicator->GetCurrentPage(), 1);
    EXPECT_EQ(colorOf(indicator->indicators()[1]), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(colorOf(indicator->indicators()[0]), engine::Color(1, 1, 1, 0.5f));

    // The camera eases towards page 2 at y = 5 and settles within 0.05.
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_EQ(view->state(), framework::eScrollState::Scorll_Settled);
    EXPECT_NEAR(camera.transform().position().y, 5.0f, 0.06f);
}

TEST_F(WidgetTest, ASlowTinyDragKeepsThePage) {
    auto& camera = mainCamera();
    auto& view = fixture.world().create("Pages").add<framework::CPageView>();
    view._NumPages = 3;
    frame([&] { input.pressPointer(0, {500, 1000}); });
    // One pixel is far below the 38.4 that a flick needs on this screen, so the page stays and the
    // camera comes back to y = 0.
    frame([&] { input.movePointer({500, 999}); });
    frame([&] { input.releasePointer(0, {500, 999}); });
    EXPECT_EQ(view.currentPage(), 1);
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_NEAR(camera.transform().position().y, 0.0f, 0.06f);
}

TEST_F(WidgetTest, AThrowGlidesAndSettlesOnItsMinimumSpeed) {
    auto& content = fixture.world().create("List");
    auto& scroll = content.add<framework::CScrollView>();
    // The vertical range of -1000 to 1000 is far beyond the glide, so the throw ends through loss
    // of speed and not at a bound.
    scroll._Bounds = {0, -1000, 0, 2000};
    frame();
    scroll.throwWith({0, 1, 0});
    int moving = 0;
    float previous = content.transform().position().y;
    for (int i = 0; i < 160; ++i) {
        frame();
        if (content.transform().position().y != previous) ++moving;
        previous = content.transform().position().y;
    }
    // Both figures fit a speed that starts at 1 and loses 2 % a frame: 149 steps add up to (1 -
    // 0.98^149) / 0.02 = 47.5, and the next step would be below 0.05. A change to damping or
    // minimum speed shifts both.
    EXPECT_EQ(moving, 149);
    EXPECT_NEAR(content.transform().position().y, 47.5f, 0.1f);
    EXPECT_EQ(scroll.state(), framework::eScrollState::Scorll_Settled);
}

TEST_F(WidgetTest, AThrowAcrossABoundStopsOnItOrBouncesBack) {
    for (const bool bounce : {false, true}) {
        auto& content = fixture.world().create("List");
        auto& scroll = content.add<framework::CScrollView>();
        // The vertical range is 0 to 3, which a throw of 1 a frame crosses within the four frames
        // run below.
        scroll._Bounds = {0, 0, 0, 3};
        scroll._BounceEffect = bounce;
        frame();
        scroll.throwWith({0, 1, 0});
        for (int i = 0; i < 4; ++i) frame();
        if (!bounce) {
            EXPECT_FLOAT_EQ(content.transform().position().y, 3.0f);
            EXPECT_EQ(scroll.state(), framework::eScrollState::Scorll_Settled);
        } else {
            // With the bounce the content is still beyond the bound here and needs the long run to
            // ease back to it.
            EXPECT_GT(content.transform().position().y, 3.0f);
            for (int i = 0; i < 400; ++i) frame();
            EXPECT_NEAR(content.transform().position().y, 3.0f, 0.05f);
        }
        // The next pass uses the same world, so the old list is removed before another one is
        // made.
        content.destroy();
    }
}

TEST_F(WidgetTest, AVerticalScrollIgnoresSidewaysMotionAndAPressStopsAGlide) {
    auto& content = fixture.world().create("List");
    auto& scroll = content.add<framework::CScrollView>();
    scroll._Bounds = {100, -100, 200, 200};
    frame();
    scroll.throwWith({0, 1, 0});
    frame();
    frame([&] { input.pressPointer(0, {100, 100}); });
    // The press alone ends the glide, before the pointer has moved.
    EXPECT_EQ(scroll.velocity(), engine::Vec3(0));
    frame([&] { input.movePointer({300, 100}); });
    EXPECT_FLOAT_EQ(content.transform().position().x, 0);
    // Content moves against the pointer's y: the pointer falls by 50 and the content rises. The
    // limit of 1 lies above 0 because the throw has already moved the list.
    frame([&] { input.movePointer({300, 50}); });
    EXPECT_GT(content.transform().position().y, 1.0f);
}

TEST_F(WidgetTest, AHorizontalScrollIgnoresUpAndDownMotion) {
    auto& content = fixture.world().create("Row");
    auto& scroll = content.add<framework::CScrollView>();
    scroll._ScrollType = framework::eScrollType::ScorllHorizontal;
    scroll._Bounds = {100, -100, 200, 200};
    frame();
    frame([&] { input.pressPointer(0, {100, 100}); });
    frame([&] { input.movePointer({100, 300}); });
    EXPECT_FLOAT_EQ(content.transform().position().y, 0);
    // The first move was purely vertical and had to leave y alone; this one goes 50 to the left,
    // and the content's x rises.
    frame([&] { input.movePointer({50, 300}); });
    EXPECT_GT(content.transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(content.transform().position().y, 0);
}

}  // namespace
