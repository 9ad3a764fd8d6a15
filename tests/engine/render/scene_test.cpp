/*
 * Draws small scenes of quads, boxes, text and particles through the whole renderer and compares
 * chosen pixels with colours worked out beforehand. A test adds a camera, which stands at z = -10
 * and looks along +z unless placed elsewhere, then its objects, and calls frame(). Several tests
 * then change one thing and draw again, so that the second frame shows the effect of that change
 * alone. The draw call and missing shader tests also turn to the renderer's statistics and the
 * log.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/fixture.h"

namespace engine {
namespace {

class RenderScene : public RenderTest {
protected:
    // An unlit quad facing the camera, filling the middle of a camera at z = -10.
    MeshRenderer& addQuad(const std::string& name, MaterialRef material, Vec3 position = {0, 0, 0}, Vec2 size = {4, 4}) {
        SceneObject& object = world().create(name);
        object.transform().setPosition(position);
        return object.add<MeshRenderer>(MeshFactory::quad(size), std::move(material));
    }
    // Each call makes a material of its own. Tests about sharing have to pass one MaterialRef to
    // several renderers; two calls with the same colour still give two materials.
    static MaterialRef unlit(Color color) {
        auto material = std::make_shared<Material>("unlit");
        material->setColor(color);
        return material;
    }
    static constexpr int kMiddleX = kWidth / 2, kMiddleY = kHeight / 2;
};

TEST_F(RenderScene, MaterialColourChangeShowsOnEveryRendererThatSharesIt) {
    addCamera("Camera").clearColor = {0, 0, 0, 1};
    const MaterialRef shared = unlit({0, 1, 0, 1});
    addQuad("Left", shared, {-2.5f, 0, 0}, {2, 2});
    addQuad("Right", shared, {2.5f, 0, 0}, {2, 2});
    // With the 60-degree view that the particle test below reckons with, a unit 10 ahead of the
    // camera covers about 7.8 pixels. The quads' centres, 2.5 units out, are then 19.5 pixels from
    // the middle, and the gap between them is 23 pixels wide.
    const int leftX = kMiddleX - 20, rightX = kMiddleX + 20;
    Picture picture = frame();
    EXPECT_TRUE(picture.near(leftX, kMiddleY, {0, 255, 0})) << picture.at(leftX, kMiddleY);
    EXPECT_TRUE(picture.near(rightX, kMiddleY, {0, 255, 0}));
    EXPECT_TRUE(picture.near(kMiddleX, kMiddleY, {0, 0, 0}));

    // Only the material is touched. A renderer that kept its own copy of the colour would stay
    // green.
    shared->setColor({0, 0, 1, 1});
    picture = frame();
    EXPECT_TRUE(picture.near(leftX, kMiddleY, {0, 0, 255}));
    EXPECT_TRUE(picture.near(rightX, kMiddleY, {0, 0, 255}));
}

TEST_F(RenderScene, LayerMaskKeepsEachCamerasObjectsApart) {
    Camera& main = addCamera("Main Camera");
    main.clearColor = {0, 0, 0, 1};
    // Every layer but 8.
    main.cullingMask = ~(1u << 8);
    Camera& scoring = addCamera("Camera Scoring");
    scoring.depth = 1;
    // The main camera's colours stay in place under this one. The last check needs that: once this
    // camera draws nothing, the right half must still show the main camera's picture.
    scoring.clear = Camera::Clear::DepthOnly;
    scoring.cullingMask = 1u << 8;
    scoring.viewport = {0.5f, 0, 0.5f, 1};  // right half

    // At this distance the main camera sees about 20 units across, so quads of 40 fill the view,
    // and only masks and viewport decide which colour a pixel gets.
    addQuad("World", unlit({1, 0, 0, 1}), {0, 0, 0}, {40, 40});
    MeshRenderer& score = addQuad("Score", unlit({0, 0, 1, 1}), {0, 0, -1}, {40, 40});
    score.object().setLayer(8);

    const Picture picture = frame();
    EXPECT_TRUE(picture.near(20, kMiddleY, {255, 0, 0})) << "the main camera must not draw layer 8";
    EXPECT_TRUE(picture.near(kWidth - 20, kMiddleY, {0, 0, 255})) << "the scoring camera draws its layer on top";

    // On layer 0 the blue quad, one unit nearer than the red one, hides it in the main camera's
    // picture. The scoring camera's mask is now empty, so the right half shows that same blue.
    score.object().setLayer(0);
    scoring.cullingMask = 0;
    const Picture after = frame();
    EXPECT_TRUE(after.near(20, kMiddleY, {0, 0, 255})) << "layer 0 is the main camera's";
    EXPECT_TRUE(after.near(kWidth - 20, kMiddleY, {0, 0, 255}));
}

TEST_F(RenderScene, DisabledRendererAndInactiveObjectAreNotDrawn) {
    addCamera("Camera").clearColor = {0, 0, 0, 1};
    MeshRenderer& quad = addQuad("Quad", unlit({1, 1, 1, 1}));
    quad.setEnabled(false);
    EXPECT_TRUE(frame().near(kMiddleX, kMiddleY, {0, 0, 0}));
    // Switched on again to prove that the quad is in view and that the black before came from the
    // switch.
    quad.setEnabled(true);
    EXPECT_TRUE(frame().near(kMiddleX, kMiddleY, {255, 255, 255}));
    // The renderer itself stays enabled, so this frame depends on the object's state alone.
    quad.object().setActive(false);
    EXPECT_TRUE(frame().near(kMiddleX, kMiddleY, {0, 0, 0}));
}

TEST_F(RenderScene, TextureOffsetOfOneHalfShiftsByHalfTheWidth) {
    addCamera("Camera");
    // Left half red, right half blue.
    std::vector<std::uint8_t> pixels;
    // Both rows are alike, so the order of rows does not matter here.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) pixels.insert(pixels.end(), {std::uint8_t(x ? 0 : 255), 0, std::uint8_t(x ? 255 : 0), 255});
    auto texture = std::make_shared<Texture>("halves", 2, 2, pixels);
    // Linear filtering would blend red into blue across the middle half of a texture only two
    // pixels wide.
    texture->filter = Texture::Filter::Nearest;
    texture->mipmaps = false;
    const MaterialRef material = unlit({1, 1, 1, 1});
    material->setMainTexture(texture);
    addQuad("Quad", material, {0, 0, 0}, {8, 8});
    // The quad spans about 45 % of the 90-pixel height, centred; sample a quarter in from each side.
    const int quarter = 10;
    Picture picture = frame();
    EXPECT_TRUE(picture.near(kMiddleX - quarter, kMiddleY, {255, 0, 0})) << picture.at(kMiddleX - quarter, kMiddleY);
    EXPECT_TRUE(picture.near(kMiddleX + quarter, kMiddleY, {0, 0, 255}));

    // The quad now reads from 0.5 to 1.5 across: blue on its left half, then past the texture's
    // edge, where it has to repeat to give red on the right.
    material->setMainTextureOffset({0.5f, 0});
    picture = frame();
    EXPECT_TRUE(picture.near(kMiddleX - quarter, kMiddleY, {0, 0, 255}));
    EXPECT_TRUE(picture.near(kMiddleX + quarter, kMiddleY, {255, 0, 0}));

    // The offset goes back to zero so that the scale is tested by itself. The right sample is the
    // one that tells, since it was blue at scale 1.
    material->setMainTextureOffset({0, 0});
    material->setMainTextureScale({0.5f, 1});  // the left half stretched over the whole quad
    picture = frame();
    EXPECT_TRUE(picture.near(kMiddleX + quarter, kMiddleY, {255, 0, 0}));
}

TEST_F(RenderScene, LightAndFogComeFromTheSceneLighting) {
    addCamera("Camera").clearColor = {0, 0, 0, 1};
    auto lit = std::make_shared<Material>("lit");
    addQuad("Quad", lit, {0, 0, 0}, {8, 8});
    SceneLighting lighting;
    // Ambient light has only red and the directional light only green, so each shows in its own
    // channel, at 0.5 * 255, about 128.
    lighting.ambientColor = {0.5f, 0, 0, 1};
    lighting.lightDirection = {0, 0, 1};  // straight at the quad, which faces -z
    lighting.lightColor = {0, 0.5f, 0, 1};
    // The fog set further down is not provided again: the test relies on the engine reading this
    // same object, which therefore has to live through the frames that follow.
    engine().provide<SceneLighting>(lighting);
    EXPECT_TRUE(frame().near(kMiddleX, kMiddleY, {128, 128, 0}, 8));

    lighting.fog = true;
    lighting.fogColor = {0, 0, 1, 1};
    lighting.fogStart = 1;
    lighting.fogEnd = 5;  // the quad, 10 ahead, is deep in the fog
    EXPECT_TRUE(frame().near(kMiddleX, kMiddleY, {0, 0, 255}, 8));
}

// Light and fog are worked out per vertex. A floor of two long triangles reaching from before the
// fog into the depth beyond it must still fade pixel by pixel as the distance grows: the fog's
// share is interpolated before it is clamped.
TEST_F(RenderScene, FogFadesAlongASurfaceThatReachesThroughIt) {
    constexpr float kEyeHeight = 10, kFogStart = 20, kFogEnd = 60;
    Camera& camera = addCamera("Camera", {0, kEyeHeight, 0});
    // Red can never pass for a grey, so a floor that is missing does not look like one lost in
    // black fog.
    camera.clearColor = {1, 0, 0, 1};
    camera.fieldOfView = 60;
    camera.farClip = 1000;
    SceneObject& floor = world().create("Floor");
    // Laid flat, 400 long and centred 200 ahead, the floor runs from below the camera to depth
    // 400. The lowest pixel row meets it at about 17.5, short of the fog's start at 20.
    floor.transform().setPosition({0, 0, 200});
    floor.transform().setEulerAngles({90, 0, 0});
    floor.add<MeshRenderer>(MeshFactory::quad({40, 400}), std::make_shared<Material>("lit"));
    SceneLighting lighting;
    // A white floor in black fog: the grey of a pixel is directly the share that the fog leaves
    // clear.
    lighting.ambientColor = {1, 1, 1, 1};
    lighting.lightColor = {0, 0, 0, 1};
    lighting.fog = true;
    lighting.fogColor = {0, 0, 0, 1};
    lighting.fogStart = kFogStart;
    lighting.fogEnd = kFogEnd;
    engine().provide<SceneLighting>(lighting);

    const Picture picture = frame();
    const float tanHalfView = std::tan(30.0f * Math::kDegToRad);
    for (const int row : {8, 16, 24, 30, 34}) {
        // The height of the row's centre below the horizon, from 0 at the middle to 1 at the
        // bottom edge. The camera looks level from 10 above the floor, so the view ray meets it at
        // depth 10 / (below * tan 30°). Row 24 gives 0.456, depth 38.0, a clear share of (60 -
        // 38.0) / 40 = 0.55 and grey 140; row 34 lies at 74, beyond the fog, and is black.
        const float below = 1.0f - (static_cast<float>(row) + 0.5f) / (kHeight / 2.0f);
        const float depth = kEyeHeight / (below * tanHalfView);
        const float clear = std::clamp((kFogEnd - depth) / (kFogEnd - kFogStart), 0.0f, 1.0f);
        const int grey = static_cast<int>(std::lround(255 * clear));
        EXPECT_TRUE(picture.near(kMiddleX, row, {grey, grey, grey}, 8))
            << "row " << row << " at depth " << depth << " shows " << picture.at(kMiddleX, row) << ", not " << grey;
    }
}

TEST_F(RenderScene, ParticlesFadeOutInFogInsteadOfGlowingThroughIt) {
    addCamera("Camera").clearColor = {0, 0, 0, 1};
    // 10 ahead of the camera, its centre on the middle pixel's: on screen a sprite is at most a
    // few pixels across here, and half a pixel off its centre it is already dimmer.
    const float halfPixel = 10 * std::tan(30.0f * Math::kDegToRad) / kHeight;
    // The view is 2 * 10 * tan 30° = 11.5 units high at this depth, so half of one of its 90
    // pixels is 0.064 units.
    addGlow("Spark", {halfPixel, halfPixel, 0}, 4, {1, 1, 0, 1});
    SceneLighting lighting;
    engine().provide<SceneLighting>(lighting);
    EXPECT_TRUE(frame().near(kMiddleX, kMiddleY, {255, 255, 0}, 8));

    lighting.fog = true;
    lighting.fogStart = 5;
    lighting.fogEnd = 15;  // halfway into the fog
    EXPECT_TRUE(frame().near(kMiddleX, kMiddleY, {128, 128, 0}, 8)) << "linear, like the surfaces' fog";
    // The clear share is now (8 - 10) / (8 - 5), which is negative and has to be held at zero.
    lighting.fogEnd = 8;  // beyond it
    EXPECT_TRUE(frame().near(kMiddleX, kMiddleY, {0, 0, 0}, 2));
}

TEST_F(RenderScene, ObjectsSharingMeshAndMaterialCostOneDrawCall) {
    addCamera("Camera");
    const MeshRef box = MeshFactory::box({0.2f, 0.2f, 0.2f});
    const MaterialRef material = unlit({1, 1, 1, 1});
    // The boxes stand from x = -3 to 2.7, well inside the view, so none is lost to culling.
    for (int i = 0; i < 20; ++i)
        world().create("Box").add<MeshRenderer>(box, material).transform().setPosition({i * 0.3f - 3, 0, 0});
    world().create("Other").add<MeshRenderer>(box, unlit({1, 0, 0, 1}));
    // This material is a third one, so if the box were not culled it would add both a draw call
    // and an instance.
    world().create("Behind").add<MeshRenderer>(box, unlit({1, 0, 0, 1})).transform().setPosition({0, 0, -1000});
    frame();
    EXPECT_EQ(renderer().stats().drawCalls, 2) << "twenty boxes in one, the other in its own, the one behind culled";
    EXPECT_EQ(renderer().stats().instances, 21);
}

TEST_F(RenderScene, OrthographicSizeIsHalfTheVisibleHeight) {
    Camera& camera = addCamera("Camera");
    camera.projection = Camera::Projection::Orthographic;
    camera.orthographicSize = 4;
    camera.clearColor = {0, 0, 0, 1};
    // The view spans y from -4 to 4 at 11.25 pixels a unit. The quad, from -2 to 2, covers rows
    // 22.5 to 67.5, and the checks below sample three pixels to either side of those edges.
    addQuad("Quad", unlit({1, 1, 1, 1}), {0, 0, 0}, {100, 4});  // half the visible height
    const Picture picture = frame();
    EXPECT_TRUE(picture.near(kMiddleX, kHeight / 2, {255, 255, 255}));
    EXPECT_TRUE(picture.near(kMiddleX, kHeight * 3 / 4 - 3, {255, 255, 255}));
    EXPECT_TRUE(picture.near(kMiddleX, kHeight * 3 / 4 + 3, {0, 0, 0}));
    EXPECT_TRUE(picture.near(kMiddleX, kHeight / 4 - 3, {0, 0, 0}));
}

TEST_F(RenderScene, TextMeshDrawsItsGlyphsAndFollowsTextChanges) {
    addCamera("Camera").clearColor = {0, 0, 0, 1};
    SceneObject& object = world().create("Timer");
    object.transform().setPosition({0, 1.5f, 0});
    TextMesh& text = object.add<TextMesh>();
    text.setText("88");
    // These fields are set after setText, and the first frame must already show them as yellow,
    // centred text.
    text.characterSize = 3;
    text.color = {1, 1, 0, 1};
    text.alignment = TextMesh::Alignment::Center;
    text.bold = true;

    // The wide tolerance also counts edge pixels that the glyph covers for the most part, such as
    // {200, 200, 0}.
    const auto yellowPixels = [](const Picture& picture) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) count += picture.near(x, y, {255, 255, 0}, 60);
        return count;
    };
    const auto columnsWithInk = [](const Picture& picture) {
        // Without any ink the result is {160, -1}, whose middle of 79.5 would pass for centred.
        // The ink count checked beforehand rules that out.
        int left = picture.width, right = -1;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.at(x, y).x > 128) left = std::min(left, x), right = std::max(right, x);
        return std::pair{left, right};
    };
    const Picture eights = frame();
    const int inkOfEights = yellowPixels(eights);
    EXPECT_GT(inkOfEights, 100);
    const auto [left, right] = columnsWithInk(eights);
    EXPECT_NEAR((left + right) / 2.0, kWidth / 2.0, 3) << "centred on the object";

    // Glyphs left over from "88" would keep the ink at its old amount, and the check for less than
    // half would fail.
    text.setText("1");
    const int inkOfOne = yellowPixels(frame());
    EXPECT_GT(inkOfOne, 10);
    EXPECT_LT(inkOfOne, inkOfEights / 2);

    text.setEnabled(false);
    EXPECT_EQ(yellowPixels(frame()), 0);
}

TEST_F(RenderScene, MissingShaderIsReportedOnceAndNothingElseBreaks) {
    addCamera("Camera").clearColor = {0, 0, 0, 1};
    auto broken = std::make_shared<Material>("no-such-shader");
    addQuad("Broken", broken, {-2.5f, 0, 0}, {2, 2});
    addQuad("Fine", unlit({1, 1, 1, 1}), {2.5f, 0, 0}, {2, 2});
    // Two frames are drawn because a report made at each draw would then stand in the log twice.
    frame();
    const Picture picture = frame();
    EXPECT_TRUE(picture.near(kMiddleX + 20, kMiddleY, {255, 255, 255}));
    EXPECT_TRUE(picture.near(kMiddleX - 20, kMiddleY, {0, 0, 0}));
    const auto reports = std::count_if(log_.begin(), log_.end(), [](const std::string& line) {
        return line.starts_with("[engine] ") && line.find("no-such-shader") != std::string::npos;
    });
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace engine
