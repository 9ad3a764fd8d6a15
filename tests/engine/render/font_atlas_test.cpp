#include <gtest/gtest.h>

#include "engine/platform/asset_folder.h"
#include "engine/render/font_atlas.h"

namespace engine {
namespace {

std::filesystem::path fontPath() { return AssetFolder::locate() / "fonts" / "DejaVuSans.ttf"; }

float alphaAt(const Texture& texture, Vec2 uv) {
    // Texture coordinates start at the bottom row; pixels are stored from the top.
    const int x = std::min(texture.width() - 1, static_cast<int>(uv.x * texture.width()));
    const int y = std::min(texture.height() - 1, static_cast<int>((1 - uv.y) * texture.height()));
    return texture.pixels()[(static_cast<std::size_t>(y) * texture.width() + x) * 4 + 3];
}

TEST(FontAtlas, BakesAsciiAndLatin1WithMetricsAtBakeSize) {
    const auto atlas = FontAtlas::load(fontPath(), 32);
    ASSERT_NE(atlas, nullptr);
    EXPECT_NEAR(atlas->lineHeight(), 32, 1);  // ascent to descent fills the bake height
    EXPECT_GT(atlas->ascent(), 20);
    EXPECT_LT(atlas->ascent(), atlas->lineHeight());

    const auto* capital = atlas->glyph(U'H');
    ASSERT_NE(capital, nullptr);
    EXPECT_NEAR(capital->size.y, 20, 2);  // cap height of the face at 32 px
    EXPECT_NEAR(capital->offset.y, -capital->size.y, 1.5f);  // sits on the baseline, drawn upwards
    EXPECT_GT(capital->advance, capital->size.x);

    const auto* descender = atlas->glyph(U'g');
    ASSERT_NE(descender, nullptr);
    EXPECT_GT(descender->offset.y + descender->size.y, 3);  // reaches below the baseline

    EXPECT_NE(atlas->glyph(U' '), nullptr);
    EXPECT_NE(atlas->glyph(U'é'), nullptr);
    EXPECT_NE(atlas->glyph(U'ÿ'), nullptr);
    EXPECT_EQ(atlas->glyph(U'€'), nullptr);
    EXPECT_EQ(atlas->glyph(0x7F), nullptr);
}

TEST(FontAtlas, GlyphRectanglePointsAtItsCoverage) {
    const auto atlas = FontAtlas::load(fontPath(), 32);
    ASSERT_NE(atlas, nullptr);
    const Texture& texture = *atlas->texture();
    const auto* glyph = atlas->glyph(U'H');
    ASSERT_NE(glyph, nullptr);
    EXPECT_GE(glyph->uv.x, 0);
    EXPECT_GE(glyph->uv.y, 0);
    EXPECT_LE(glyph->uv.x + glyph->uv.width, 1);
    EXPECT_LE(glyph->uv.y + glyph->uv.height, 1);
    // The left stem of an H runs its full height; the middle of its top edge is empty.
    const float stemX = glyph->uv.x + glyph->uv.width * 0.15f;
    EXPECT_GT(alphaAt(texture, {stemX, glyph->uv.y + glyph->uv.height * 0.1f}), 128);
    EXPECT_GT(alphaAt(texture, {stemX, glyph->uv.y + glyph->uv.height * 0.9f}), 128);
    EXPECT_LT(alphaAt(texture, {glyph->uv.x + glyph->uv.width * 0.5f, glyph->uv.y + glyph->uv.height * 0.9f}), 64);
    // White everywhere: the tint comes from the material.
    EXPECT_EQ(texture.pixels()[0], 255);
}

TEST(FontAtlas, MeasuresTheWidestLineOfUtf8Text) {
    const auto atlas = FontAtlas::load(fontPath(), 20);
    ASSERT_NE(atlas, nullptr);
    const float a = atlas->glyph(U'A')->advance;
    const float eAcute = atlas->glyph(U'é')->advance;
    EXPECT_FLOAT_EQ(atlas->measure(""), 0);
    EXPECT_FLOAT_EQ(atlas->measure("AA"), 2 * a);
    EXPECT_FLOAT_EQ(atlas->measure("A\xC3\xA9"), a + eAcute);
    EXPECT_FLOAT_EQ(atlas->measure("A\nAAA\nAA"), 3 * a);
    EXPECT_FLOAT_EQ(atlas->measure("A\xE2\x82\xAC"), a);  // no glyph for the euro sign
    EXPECT_FLOAT_EQ(atlas->measure("A\xC3"), a);          // cut-off sequence
}

TEST(FontAtlas, LoadFailsCleanly) {
    EXPECT_EQ(FontAtlas::load("no-such-font.ttf", 32), nullptr);
    EXPECT_EQ(FontAtlas::load(std::filesystem::path(GYRO_TEST_FIXTURES) / "CMakeLists.txt", 32), nullptr);
    EXPECT_EQ(FontAtlas::load(fontPath(), 0), nullptr);
}

}  // namespace
}  // namespace engine
