/*
 * Tests the pixel-to-UV conversion of the sprite manager and the life of a sprite owned through
 * SpriteData. The data object is given its manager, atlas and frame name first; rendered frames
 * then let it create its sprite, which the manager lists until it is removed. Animation requests
 * made earlier wait in the data object, the latest replacing the one before.
 */
#include <gtest/gtest.h>

#include "framework/sprites/sprite.h"
#include "framework/sprites/sprite_atlas_data_handler.h"
#include "framework/sprites/sprite_data.h"
#include "framework/sprites/sprite_manager.h"
#include "framework/sprites/sprite_start_up_script.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineFixture;

// Builds a material whose texture has the given size, which the UV conversion divides by. The
// pixel buffer holds four bytes a pixel.
engine::MaterialRef atlasMaterial(int width, int height) {
    auto material = std::make_shared<engine::Material>("unlit");
    material->setMainTexture(std::make_shared<engine::Texture>(
        "atlas", width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)));
    return material;
}

TEST(SpriteManager, ConvertsPixelsToUVWithRowsFromTheTop) {
    EngineFixture fixture;
    auto& manager = fixture.world().create("Sprites").add<framework::SpriteManager>();
    manager._Material = atlasMaterial(512, 256);
    // A size is only divided: 64 / 512 and 32 / 256 are both 0.125. A coordinate is also flipped
    // vertically, so v becomes 1 - 0.125 = 0.875.
    EXPECT_EQ(manager.PixelSpaceToUVSpace(64, 32), engine::Vec2(0.125f, 0.125f));
    EXPECT_EQ(manager.PixelCoordToUVCoord(64, 32), engine::Vec2(0.125f, 0.875f));
}

TEST(SpriteData, WithoutAManagerOnlyStoresTheLatestAnimationName) {
    EngineFixture fixture;
    auto& object = fixture.world().create("Hero");
    auto& data = object.add<framework::SpriteData>();
    // Frames alone do not initialise it while the manager is unset.
    fixture.frames(2);
    EXPECT_FALSE(data.initialized());
    data.runAnimationWithAnimationName("Run");
    data.runAnimationWithAnimationName("Jump");
    EXPECT_EQ(data.pendingAnimation(), "Jump");
}

TEST(SpriteData, InitialisesOnTheFirstFrameFromTheAtlasAndForwardsRequests) {
    EngineFixture fixture;
    auto& managerObject = fixture.world().create("Sprites");
    auto& manager = managerObject.add<framework::SpriteManager>();
    manager._Material = atlasMaterial(512, 256);
    auto& atlas = managerObject.add<framework::SpriteAtlasDataHandler>();
    // The "#" line and the record without its numbers are both skipped, which leaves two frames.
    atlas.ParseWithLightWeightParser("# name left bottom width height\nship 0 64 64 64\nship2 64 64 64 64\nbroken x\n");
    EXPECT_EQ(atlas.frameCount(), 2u);

    auto& data = fixture.world().create("Ship").add<framework::SpriteData>();
    data._SpriteManager = &manager;
    data._SpriteAtlasDataHandler = &atlas;
    data._SpriteFrameName = "ship";
    data._ArrAnimationdata = {{"Fly", {"ship", "ship2"}, 10, -1}};
    // Requested before the first frame, so it has to be kept and handed to the sprite when that is
    // created.
    data.runAnimationWithAnimationName("Fly");
    fixture.frames(2);
    ASSERT_TRUE(data.initialized());
    ASSERT_TRUE(data._Sprite);
    EXPECT_EQ(data._Sprite->size(), engine::Vec2(2, 2));  // 64 pixels at 32 pixels a unit
    EXPECT_EQ(data._Sprite->playing()->name, "Fly");
    EXPECT_EQ(data.object().component<framework::SpriteStartUpScript>(), nullptr);  // done and gone

    data.setVisible(false);
    EXPECT_TRUE(data._Sprite->hidden());
    data.setVisible(true);
    EXPECT_FALSE(data._Sprite->hidden());
    data.setScale({2, 1});
    // The scale multiplies the sprite's size of 2 × 2 by axis, giving 4 × 2.
    EXPECT_EQ(data._Sprite->size(), engine::Vec2(4, 2));

    data.Init();  // a second call changes nothing
    EXPECT_EQ(manager.sprites().size(), 1u);
    // Removal takes the sprite off the manager's list and clears the reference here; the repeated
    // call must do no harm.
    data.removeSprite();
    data.removeSprite();
    EXPECT_TRUE(manager.sprites().empty());
    EXPECT_FALSE(data._Sprite);
}

}  // namespace
