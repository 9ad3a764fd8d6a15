#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/ui_draw_list.h"

namespace engine {
namespace {

TextureRef glyphs() { return std::make_shared<Texture>("glyphs", 1, 1, std::vector<std::uint8_t>{255}); }

// Where each command's quads lie, in the order they are drawn: the x of their vertices' left edge.
std::vector<std::vector<float>> drawnLefts(const UiDrawList& list) {
    std::vector<std::vector<float>> result;
    for (const UiDrawCommand& command : list.commands()) {
        std::vector<float> lefts;
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6)
            lefts.push_back(list.vertices()[list.indices()[i]].position.x);
        result.push_back(lefts);
    }
    return result;
}

constexpr Color kPanel{0.2f, 0.2f, 0.3f, 1};
constexpr Color kText{1, 1, 1, 1};
// Rounded, so that the panels are drawn with their anti-aliased edge, one pixel wider all round.
constexpr float kRadius = 8;

// Panels with text on them, side by side: all panels in one command, all text in the next,
// each in the order it was added.
TEST(UiDrawList, PanelsAndTheirTextTakeOneCommandEach) {
    const TextureRef font = glyphs();
    UiDrawList list;
    for (const float x : {0.0f, 200.0f, 400.0f}) {
        list.addRoundedRect({x, 0, 150, 60}, kPanel, kRadius);
        list.addQuad({x + 10, 20, 20, 20}, {0, 0, 1, 1}, kText, font);
        list.addQuad({x + 40, 20, 20, 20}, {0, 0, 1, 1}, kText, font);
    }
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.commands()[0].texture, nullptr);
    EXPECT_EQ(list.commands()[1].texture, font);
    EXPECT_EQ(drawnLefts(list), (std::vector<std::vector<float>>{{-1, 199, 399}, {10, 40, 210, 240, 410, 440}}))
        << "panels are drawn one pixel wider for their edge";
    EXPECT_EQ(list.indices().size(), 9u * 6);
}

// What a later shape covers stays covered: a shape never moves in front of one added after it
// that it overlaps, nor behind one added before it.
TEST(UiDrawList, OverlappingShapesKeepTheirOrder) {
    const TextureRef font = glyphs();
    UiDrawList list;
    list.addRoundedRect({0, 0, 300, 100}, kPanel, kRadius);         // a card
    list.addQuad({10, 10, 20, 20}, {0, 0, 1, 1}, kText, font);      // text on it
    list.addRoundedRect({5, 5, 100, 40}, kPanel, kRadius);          // a toast over the text
    list.addQuad({500, 10, 20, 20}, {0, 0, 1, 1}, kText, font);     // text elsewhere joins the first text
    list.addQuad({20, 15, 20, 20}, {0, 0, 1, 1}, kText, font);      // text on the toast comes after it
    list.addRoundedRect({600, 0, 100, 100}, kPanel, kRadius);       // a panel apart joins the card
    EXPECT_EQ(drawnLefts(list), (std::vector<std::vector<float>>{{-1, 599}, {10, 500}, {4}, {20}}));
}

// Different clip rectangles never share a command, and the immediate-mode GUI's triangles find
// their place by the area they cover; a new command goes as early as it may.
TEST(UiDrawList, ClipsAndReadyMadeTrianglesBatchByWhatTheyCover) {
    const TextureRef font = glyphs();
    const TextureRef gui = glyphs();
    UiDrawList list;
    list.addRoundedRect({0, 0, 100, 100}, kPanel, kRadius);
    list.setClip(Rect{0, 0, 50, 50});
    list.addRoundedRect({200, 0, 100, 100}, kPanel, kRadius);
    list.setClip(std::nullopt);
    const auto corner = [](float x, float y) { return UiVertex{{x, y}, {0, 0}, 0, {0, 0}, {0, 0, -1, 0}}; };
    const std::vector<UiVertex> triangle{corner(300, 300), corner(340, 300), corner(300, 340)};
    const std::uint32_t base = list.addVertices(triangle);
    list.addIndices(std::vector<std::uint32_t>{0, 1, 2}, base, gui);
    list.addRoundedRect({310, 310, 10, 10}, kPanel, kRadius);       // over the triangle: after it
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[0].texture, gui) << "overlapping nothing, it goes first";
    EXPECT_EQ(list.commands()[0].indexCount, 3u);
    EXPECT_EQ(list.indices()[list.commands()[0].firstIndex], base);
    EXPECT_TRUE(list.commands()[1].clip);
    EXPECT_EQ(list.commands()[1].indexCount, 6u);
    EXPECT_FALSE(list.commands()[2].clip);
    EXPECT_EQ(drawnLefts(list)[2], (std::vector<float>{-1, 309}));
}

// A rectangle with square corners on pixel edges covers whole pixels: it is drawn as it stands,
// without the margin for an edge to work out. Any other shape keeps its edge.
TEST(UiDrawList, SquareRectanglesOnPixelEdgesAreDrawnFlat) {
    UiDrawList list;
    list.addRoundedRect({0, 0, 1280, 720}, {0, 0, 0, 0.3f}, 0);
    list.addRoundedRect({10.5f, 10, 100, 40}, kPanel, 0);
    list.addRoundedRect({200, 10, 100, 40}, kPanel, 8);
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_FALSE(list.commands()[0].shaped);
    EXPECT_TRUE(list.commands()[1].shaped);
    EXPECT_EQ(drawnLefts(list), (std::vector<std::vector<float>>{{0}, {9.5f, 199}}));
}

// An opaque plain rectangle over the whole screen is the world's cover: it hides the world and
// what came before it, which is then drawn into one pixel only.
TEST(UiDrawList, AnOpaqueLayerOverTheWholeScreenHidesWhatLiesUnder) {
    constexpr Rect kScreen{0, 0, 800, 600};
    constexpr Color kOpaque{0.1f, 0.1f, 0.2f, 1};
    struct Case {
        const char* what;
        Rect rect;
        Color color;
        std::optional<Rect> clip;
        bool hides;
    };
    const std::vector<Case> cases{
        {"opaque over the screen", kScreen, kOpaque, {}, true},
        {"larger than the screen", {-10, -10, 820, 620}, kOpaque, {}, true},
        {"not over the whole screen", {0, 0, 800, 599}, kOpaque, {}, false},
        {"clipped", kScreen, kOpaque, Rect{0, 0, 400, 600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawList list;
        list.watchCover(kScreen);
        list.addRoundedRect({10, 10, 50, 50}, kPanel, kRadius);
        list.setClip(c.clip);
        list.addRoundedRect(c.rect, c.color, 0);
        list.setClip({});
        list.addQuad({20, 20, 8, 8}, {0, 0, 1, 1}, kText, glyphs());
        EXPECT_EQ(list.cover().hidesWorld, c.hides);
        ASSERT_EQ(list.commands().size(), 3U) << "the panel, the layer and the glyph";
        EXPECT_EQ(list.commands()[0].clip == (Rect{0, 0, 1, 1}), c.hides) << "what the layer hides goes into one pixel";
        EXPECT_EQ(list.commands()[1].clip, c.clip) << "the layer itself";
        EXPECT_FALSE(list.commands()[2].clip) << "what lies over the layer";
    }
    UiDrawList unwatched;
    unwatched.addRoundedRect(kScreen, kOpaque, 0);
    EXPECT_FALSE(unwatched.cover().hidesWorld) << "no screen watched, no cover";
}

// A see-through plain rectangle over the whole screen is a veil: it is not drawn, the colours of
// what came before it are veiled instead, and the cover carries it to the world. Veils laid one
// over another make one. A texture's own colours cannot be veiled by a vertex colour: over one
// the layer is drawn.
TEST(UiDrawList, ASeeThroughLayerOverTheWholeScreenVeilsWhatLiesUnder) {
    constexpr Rect kScreen{0, 0, 800, 600};
    const auto coverage = std::make_shared<Texture>("glyphs", 1, 1, std::vector<std::uint8_t>{255},
                                                    Texture::Format::Coverage);
    const Color dim{0.1f, 0.1f, 0.2f, 0.5f}, flash{1, 1, 1, 0.25f};
    const auto colourOf = [](const UiDrawList& list, std::size_t vertex) {
        return UiDrawList::unpack(list.vertices()[vertex].color);
    };
    const auto expectNear = [](Vec4 seen, Vec4 want) {
        EXPECT_NEAR(seen.x, want.x, 1.0f / 255);
        EXPECT_NEAR(seen.y, want.y, 1.0f / 255);
        EXPECT_NEAR(seen.z, want.z, 1.0f / 255);
        EXPECT_NEAR(seen.w, want.w, 1.0f / 255);
    };

    UiDrawList list;
    list.watchCover(kScreen);
    list.addRoundedRect({10, 10, 50, 50}, kPanel, kRadius);
    list.addQuad({20, 20, 8, 8}, {0, 0, 1, 1}, kText, coverage);
    list.addRoundedRect(kScreen, dim, 0);
    list.addQuad({40, 20, 8, 8}, {0, 0, 1, 1}, kText, coverage);
    ASSERT_EQ(list.vertices().size(), 12U) << "the panel and two glyphs: the veil is not drawn";
    EXPECT_FALSE(list.cover().hidesWorld);
    EXPECT_FLOAT_EQ(list.cover().veil.amount, 0.5f);
    const Veil veil{0.5f, {0.1f, 0.1f, 0.2f}};
    expectNear(colourOf(list, 0), {veil.over(Vec3(kPanel)), 1});
    expectNear(colourOf(list, 4), {veil.over(Vec3(kText)), 1});
    expectNear(colourOf(list, 8), kText);

    list.addRoundedRect({-5, -5, 810, 610}, flash, 0);
    const Veil both = veil.under({0.25f, {1, 1, 1}});
    EXPECT_FLOAT_EQ(list.cover().veil.amount, both.amount);
    EXPECT_NEAR(both.amount, 1 - 0.5f * 0.75f, 1e-6f);
    expectNear(colourOf(list, 0), {both.over(Vec3(kPanel)), 1});
    expectNear(colourOf(list, 8), {Veil{0.25f, {1, 1, 1}}.over(Vec3(kText)), 1});

    struct Case {
        const char* what;
        Rect rect;
        std::optional<Rect> clip;
        TextureRef under;
    };
    const std::vector<Case> drawn{
        {"not over the whole screen", {0, 0, 800, 599}, {}, coverage},
        {"clipped", kScreen, Rect{0, 0, 400, 600}, coverage},
        {"over a texture's own colours", kScreen, {}, glyphs()},
    };
    for (const Case& c : drawn) {
        SCOPED_TRACE(c.what);
        UiDrawList layered;
        layered.watchCover(kScreen);
        layered.addQuad({20, 20, 8, 8}, {0, 0, 1, 1}, kText, c.under);
        layered.setClip(c.clip);
        layered.addRoundedRect(c.rect, dim, 0);
        EXPECT_EQ(layered.vertices().size(), 8U) << "the layer is drawn";
        EXPECT_FALSE(layered.cover().veil.any());
        expectNear(colourOf(layered, 0), kText);
    }
}

}  // namespace
}  // namespace engine
