/*
 * Checks how TextLayout cuts a text into lines and where it places the glyphs in a box, using a
 * real font face from the asset folder. The fixture loads the face before each test, and expected
 * widths are measured with that same face, so no pixel widths are written down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/asset_folder.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        face_ = fonts_.face(false, 32);
        // A fatal failure here keeps the test body from running, which would otherwise dereference
        // the null atlas.
        ASSERT_NE(face_.atlas, nullptr) << "the UI font is missing from the build's assets";
    }
    std::vector<std::string> lines(std::string_view text, float width, bool wrap) const {
        std::vector<std::string> out;
        const TextLayout layout(*face_.atlas, text, {0, 0, width, 100}, {face_.scale, Label::Alignment::Left,
                                                                          Label::VerticalAlignment::Top, wrap});
        layout.forEachLine([&](const TextLayout::Line& line) { out.emplace_back(line.text); });
        return out;
    }
    float width(std::string_view text) const { return face_.atlas->measure(text) * face_.scale; }

    FontLibrary fonts_{AssetFolder::locate() / "fonts"};
    FontLibrary::Face face_;
};

TEST_F(TextLayoutTest, BreaksLines) {
    // The 2 units of slack let "Hold left" fit while "Hold left or" does not, so wrapping has to
    // break at the second space.
    const float twoWords = width("Hold left") + 2;
    struct Case {
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Hold left or right", twoWords, false, {"Hold left or right"}},
        {"Hold left or right", twoWords, true, {"Hold left", "or right"}},
        {"Best\nLast", 1000, false, {"Best", "Last"}},
        {"Unbreakable", width("Unbr") + 1, true, {"Unbr", "eaka", "ble"}},
        {"", 100, true, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.width, c.wrap), c.expected) << c.text;
}

TEST_F(TextLayoutTest, AlignsTheGlyphsInTheBox) {
    const Rect box{100, 50, 400, 80};
    const auto extent = [&](Label::Alignment alignment) {
        // The bounds start inverted so that the first glyph replaces all four; if no glyph came,
        // they would stay far outside the box and the checks would fail.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        const TextLayout layout(*face_.atlas, "Settings", box,
                                {face_.scale, alignment, Label::VerticalAlignment::Middle, false});
        layout.forEachGlyph([&](const Rect& r, const Rect&) {
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.width);
            bottom = std::min(bottom, r.y);
            top = std::max(top, r.y + r.height);
        });
        // Packed as x = left, y = right, z = bottom, w = top; the centre checks below therefore
        // expect 300 across and 90 up.
        return Vec4{left, right, bottom, top};
    };
    EXPECT_NEAR(extent(Label::Alignment::Left).x, box.x, 4);
    EXPECT_NEAR(extent(Label::Alignment::Right).y, box.x + box.width, 4);
    const Vec4 centred = extent(Label::Alignment::Center);
    EXPECT_NEAR((centred.x + centred.y) / 2, box.x + box.width / 2, 4);
    EXPECT_NEAR((centred.z + centred.w) / 2, box.y + box.height / 2, 6) << "vertically centred";
}

}  // namespace
}  // namespace engine
