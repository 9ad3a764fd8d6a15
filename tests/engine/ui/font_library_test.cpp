#include <gtest/gtest.h>

#include <string>

#include "engine/platform/asset_folder.h"
#include "engine/ui/font_library.h"

namespace engine {
namespace {

// Every text size is served from a handful of distance-field bakes made up front, which
// together stay small; a size is drawn from the smallest bake that is at least as large.
TEST(FontLibrary, ServesEverySizeFromAFewSmallBakes) {
    const FontLibrary fonts(AssetFolder::locate() / "fonts");
    EXPECT_LE(fonts.textureBytes(), 8u << 20);
    ::testing::Test::RecordProperty("textureBytes", std::to_string(fonts.textureBytes()));
    struct Case {
        float size;
        float bake;
    };
    for (const Case& c : {Case{9, 32}, Case{32, 32}, Case{33, 96}, Case{96, 96}, Case{180, 96}}) {
        for (const bool bold : {false, true}) {
            const FontLibrary::Face face = fonts.face(bold, c.size);
            ASSERT_NE(face.atlas, nullptr) << c.size;
            EXPECT_TRUE(face.atlas->distanceField().has_value());
            EXPECT_FLOAT_EQ(face.scale, c.size / c.bake) << c.size;
            // A face measures as a bake of its own size would: the metrics scale with it.
            EXPECT_NEAR(face.atlas->lineHeight() * face.scale, c.size, c.size * 0.01f) << c.size;
        }
    }
    EXPECT_EQ(fonts.face(false, 0).atlas, nullptr);
    EXPECT_NE(fonts.face(false, 20).atlas, fonts.face(true, 20).atlas);
}

TEST(FontLibrary, AMissingFontLeavesEveryFaceEmpty) {
    const FontLibrary fonts("no-such-folder");
    EXPECT_EQ(fonts.face(false, 20).atlas, nullptr);
    EXPECT_EQ(fonts.face(true, 120).atlas, nullptr);
    EXPECT_EQ(fonts.textureBytes(), 0u);
}

}  // namespace
}  // namespace engine
