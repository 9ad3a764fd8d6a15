/*
 * Checks components that fit cameras and backgrounds to the screen, by running engine frames and
 * reading back what the components wrote. Tests that depend on the screen size build a fresh
 * EngineFixture per size, because the size is given to its constructor. Public fields are set
 * between creating a component and the frame that reads them, so the order of set-up, frames and
 * comparison matters. The last two tests use the default fixture, for following a target and for
 * scrolling a texture.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/display/common_cam_scr.h"
#include "framework/display/parallax_bg_scr.h"
#include "framework/display/resizing_viewport.h"
#include "framework/display/screen_adjust.h"
#include "framework/display/set_screen.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineFixture;

// The expected box is in fractions of the screen, not pixels. The 735 by 550 case fills the
// screen, so that is the reference aspect. At 1470 by 550 the box is 735 / 1470 = 0.5 wide, and
// half of the remaining 0.5 goes to the left, giving x = 0.25.
struct ViewportCase {
    int width, height;
    engine::Rect expected;
};

class ResizingViewportTest : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(ResizingViewportTest, KeepsTheReferenceAspectInACentredBox) {
    const ViewportCase& c = GetParam();
    EngineFixture fixture(0.02f, c.width, c.height);
    auto& camera = fixture.world().create("Camera").add<engine::Camera>();
    camera.object().add<framework::ResizingViewport>();
    fixture.frames(2);
    EXPECT_NEAR(camera.viewport.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(camera.viewport.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(camera.viewport.width, c.expected.width, 1e-5f);
    EXPECT_NEAR(camera.viewport.height, c.expected.height, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResizingViewportTest,
                         ::testing::Values(ViewportCase{1470, 550, {0.25f, 0, 0.5f, 1}},
                                           ViewportCase{735, 1100, {0, 0.25f, 1, 0.5f}},
                                           ViewportCase{735, 550, {0, 0, 1, 1}}));

TEST(ScreenAdjust, LeavesAThreeByFourScreenUnchangedAndWidensATallOne) {
    // Both tuples must have one type for the braced list to deduce, hence the float literals. For
    // the tall screen 720 / 1280 = 0.5625, and 0.5625 / 0.75 = 0.75, so the size grows from 7 to 7
    // / 0.75 = 9.33.
    for (const auto& [width, height, expectedSize] :
         {std::tuple{600, 800, 7.0f}, std::tuple{720, 1280, 7.0f / ((720.0f / 1280.0f) / 0.75f)}}) {
        EngineFixture fixture(0.02f, width, height);
        auto& cameraObject = fixture.world().create("Main Camera");
        cameraObject.setTag("MainCamera");
        auto& camera = cameraObject.add<engine::Camera>();
        camera.projection = engine::Camera::Projection::Orthographic;
        camera.orthographicSize = 7;
        auto& top = fixture.world().create("Top");
        // Starts 1 below the edge of a view of size 7, so on the tall screen it must end at 9.33 -
        // 1 = 8.33.
        top.transform().setLocalPosition({1, 6, 0});
        auto& adjust = fixture.world().create("Adjust").add<framework::ScreenAdjust>();
        adjust._CameraArray = {&camera};
        adjust._SceneObjectArrayUp = {&top};
        fixture.frames(1);
        EXPECT_NEAR(camera.orthographicSize, expectedSize, 1e-4f);
        // The top object keeps its distance of 1 from the top edge of the adapted view.
        EXPECT_NEAR(top.transform().localPosition().y, 7.0f / adjust.multiplier() - 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(top.transform().localPosition().x, 1);
    }
}

TEST(SetScreen, FieldOfViewFollowsWidthAndAspect) {
    // Three of the sizes are 16:9, yet 1280 by 720 expects 50 where the other two expect 60, so
    // the width counts as well as the aspect.
    for (const auto& [width, height, fov] : {std::tuple{1920, 1080, 60.0f}, std::tuple{1280, 720, 50.0f},
                                             std::tuple{2400, 1080, 48.0f}, std::tuple{3840, 2160, 60.0f}}) {
        EngineFixture fixture(0.02f, width, height);
        auto& object = fixture.world().create("Camera");
        auto& camera = object.add<engine::Camera>();
        object.add<framework::SetScreen>();
        fixture.frames(1);
        EXPECT_NEAR(camera.fieldOfView, fov, 1e-3f) << width << "x" << height;
        EXPECT_NEAR(object.transform().position().x, 1.4f, 1e-6f);
    }
}

TEST(CommonCamScr, FollowsWithinLimitsAndKeepsFrameRateBookkeeping) {
    EngineFixture fixture;
    auto& target = fixture.world().create("Target");
    target.transform().setPosition({5, 3, 0});
    auto& camera = fixture.world().create("Camera").add<framework::CommonCamScr>();
    camera._clientTransform = &target;
    camera._camOffset = {0, 1, -10};
    camera._limitX = true;  // limits (0, 0): x is always 0
    fixture.frames(1);
    // Target plus offset is (5, 4, -10); the limit then pulls x from 5 to 0 and leaves y and z as
    // they are.
    EXPECT_EQ(camera.object().transform().position(), engine::Vec3(0, 4, -10));
    EXPECT_EQ(camera.currentFrameRate(), -1);
    EXPECT_EQ(fixture.engine().time().vSyncCount(), 0);
    // Changed between frames to show that a negative default is corrected while running: the field
    // itself is written back as 0, and the current rate goes from -1 to 0 with it.
    camera._defaultFrameRate = -5;
    fixture.frames(1);
    EXPECT_EQ(camera._defaultFrameRate, 0);
    EXPECT_EQ(camera.currentFrameRate(), 0);
}

TEST(ParallaxBgScr, SteadyScrollWrapsAndAStandingDriverShowsOne) {
    EngineFixture fixture;
    auto material = std::make_shared<engine::Material>();
    auto& background = fixture.world().create("Background");
    background.add<engine::MeshRenderer>(nullptr, material);
    auto& steady = background.add<framework::ParallaxBgScr>();
    steady._fspeedFactor = 1;
    fixture.frames(1);
    EXPECT_NEAR(material->mainTextureOffset().x, 0.0005f, 1e-7f);
    // At 0.0005 a frame, 1 + 1998 frames give 0.9995, just short of the wrap. Two more frames pass
    // 1 and leave about 0.0005.
    fixture.frames(1998);
    EXPECT_GT(material->mainTextureOffset().x, 0.99f);
    fixture.frames(2);
    EXPECT_LT(material->mainTextureOffset().x, 0.01f);

    auto followMaterial = std::make_shared<engine::Material>();
    auto& follower = fixture.world().create("Follower");
    follower.add<engine::MeshRenderer>(nullptr, followMaterial);
    auto& following = follower.add<framework::ParallaxBgScr>();
    // With continuous scroll off and no driver set, the offset is exactly 1 after three frames,
    // neither 0.0015 nor wrapped to 0. The separate material keeps the first background, still in
    // this world, out of the reading.
    following._bContiniousScroll = false;
    following._fspeedFactor = 1;
    fixture.frames(3);
    EXPECT_FLOAT_EQ(followMaterial->mainTextureOffset().x, 1.0f);
}

}  // namespace
