/*
 * Checks that a camera whose viewport covers part of the window clears only that part and leaves
 * the rest of the frame black.
 */
#include "tests/engine/render/fixture.h"

namespace engine {
namespace {

using RenderCamera = RenderTest;

TEST_F(RenderCamera, ClearsItsViewportRectangleOnly) {
    Camera& camera = addCamera("Main Camera");
    camera.clearColor = {1, 0, 0, 1};
    camera.viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // top-right quarter
    const Picture picture = frame();
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    EXPECT_TRUE(picture.near(kWidth * 3 / 4, kHeight * 3 / 4, {255, 0, 0}));
    EXPECT_TRUE(picture.near(kWidth / 4, kHeight / 4, {0, 0, 0}));   // no camera: black
    EXPECT_TRUE(picture.near(kWidth * 3 / 4, kHeight / 4, {0, 0, 0}));
    // The viewport's corner is at pixel (80, 45), so this pair straddles its left edge, at x 81
    // and 78.
    EXPECT_TRUE(picture.near(kWidth / 2 + 1, kHeight / 2 + 1, {255, 0, 0}));
    EXPECT_TRUE(picture.near(kWidth / 2 - 2, kHeight / 2 + 1, {0, 0, 0}));
}

}  // namespace
}  // namespace engine
