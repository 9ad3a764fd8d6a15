/*
 * Lays out short texts with a real font atlas and checks the resulting quads, then checks when
 * cached meshes are rebuilt. The layout test calls the builder directly and measures the box
 * around its vertices, in coordinates where y grows upwards. The cache test changes text, colour
 * and alignment between numbered updates and compares mesh versions, so a needless rebuild fails
 * as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/platform/asset_folder.h"
#include "engine/render/text_mesh_builder.h"
#include "engine/render/text_mesh_cache.h"

namespace engine {
namespace {

// Starts inside out, so the first vertex replaces all four sides; with no vertices it stays that
// way.
struct Extent {
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
};

Extent extentOf(const std::vector<Vertex>& vertices) {
    Extent extent;
    for (const Vertex& vertex : vertices) {
        extent.left = std::min(extent.left, vertex.position.x);
        extent.right = std::max(extent.right, vertex.position.x);
        extent.top = std::max(extent.top, vertex.position.y);
        extent.bottom = std::min(extent.bottom, vertex.position.y);
    }
    return extent;
}

TEST(RenderTextLayout, AlignmentPlacesEachLineAroundTheOrigin) {
    const auto atlas = FontAtlas::load(AssetFolder::locate() / "fonts" / "DejaVuSans.ttf", 32);
    ASSERT_NE(atlas, nullptr);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const float width = atlas->measure("HH");

    // The middle of the text's box for each alignment: with a width of 48 these are 24, 0 and -24.
    const struct {
        TextMesh::Alignment alignment;
        float middle;
    } cases[] = {{TextMesh::Alignment::Left, width / 2},
                 {TextMesh::Alignment::Center, 0},
                 {TextMesh::Alignment::Right, -width / 2}};
    for (const auto& layout : cases) {
        TextMeshBuilder::build(*atlas, "HH", layout.alignment, vertices, indices);
        const Extent extent = extentOf(vertices);
        EXPECT_NEAR((extent.left + extent.right) / 2, layout.middle, 3);
        EXPECT_LE(extent.top, 0.5f) << "the first line hangs below the origin";
        // Capitals stop short of the ascent: with an ascent of 30 and an H 23 high, the top lies
        // at -7.
        EXPECT_NEAR(extent.top, -(atlas->ascent() - atlas->glyph(U'H')->size.y), 2);
    }

    // Two glyphs make two quads of 4 vertices and 6 indices, and the line break adds none.
    // Vertices 0 and 4 are the same corner of each H, so their distance is one line.
    TextMeshBuilder::build(*atlas, "H\nH", TextMesh::Alignment::Left, vertices, indices);
    EXPECT_EQ(vertices.size(), 8u);
    EXPECT_EQ(indices.size(), 12u);
    EXPECT_NEAR(vertices[0].position.y - vertices[4].position.y, atlas->lineHeight(), 0.01f);

    // The escaped bytes are one UTF-8 character, U+20AC. The vectors still hold the quads of the
    // previous build, so this also needs build to empty them.
    TextMeshBuilder::build(*atlas, "  \xE2\x82\xAC", TextMesh::Alignment::Left, vertices, indices);
    EXPECT_TRUE(vertices.empty()) << "spaces and glyphs the font lacks leave no quads";
}

TEST(RenderTextLayout, ATextChangeRebuildsOnlyThatTextsMesh) {
    const auto atlas = FontAtlas::load(AssetFolder::locate() / "fonts" / "DejaVuSans.ttf", 32);
    ASSERT_NE(atlas, nullptr);
    Engine engine(EngineOptions{.fixedFrameTime = 0.02f});
    TextMesh& timer = engine.world().create("Timer").add<TextMesh>();
    TextMesh& best = engine.world().create("Best").add<TextMesh>();
    timer.setText("0.00");
    best.setText("48.20");
    TextMeshCache cache;
    const auto versions = [&](std::uint64_t frame) {
        return std::pair{cache.update(timer, atlas, frame).mesh->version(), cache.update(best, atlas, frame).mesh->version()};
    };
    const auto [timerBuilt, bestBuilt] = versions(1);

    timer.setText("0.02");
    timer.color = {1, 0, 0, 1};
    best.color = {0, 1, 0, 1};  // a colour change is the material's, not the mesh's
    // New text and a new colour together cost the timer a single rebuild.
    EXPECT_EQ(versions(2), std::pair(timerBuilt + 1, bestBuilt));
    EXPECT_EQ(cache.update(best, atlas, 2).material->color(), Color(0, 1, 0, 1));

    // Alignment moves the vertices, so unlike colour it needs a new mesh.
    best.alignment = TextMesh::Alignment::Right;
    EXPECT_EQ(versions(3), std::pair(timerBuilt + 1, bestBuilt + 1));
    EXPECT_EQ(versions(4), std::pair(timerBuilt + 1, bestBuilt + 1)) << "nothing changed";
}

}  // namespace
}  // namespace engine
