#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_setup.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_setup.h"
#include "tests/engine/ui/settings_screen.h"

namespace engine {
namespace {

// A frame read back from a screenshot; (0, 0) is the bottom-left pixel.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
    glm::ivec3 at(float x, float y) const {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        const std::size_t i = (static_cast<std::size_t>(height - 1 - py) * width + px) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

bool near(glm::ivec3 seen, Color expected, int tolerance = 14) {
    const glm::ivec3 want{static_cast<int>(expected.x * 255), static_cast<int>(expected.y * 255),
                          static_cast<int>(expected.z * 255)};
    const glm::ivec3 d = glm::abs(seen - want);
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

// The settings screen over a small 3D scene, drawn headless by the real renderer at one size.
// With GYRO_UI_SCREENSHOTS set to a folder the pictures are kept there for a look.
class UiRenderTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        const auto [width, height] = GetParam();
        engine_ = std::make_unique<Engine>(EngineOptions{0.02f, 7});
        engine_->log().setEchoToStandardError(false);
        engine_->log().addSink([this](std::string_view line) { log_.emplace_back(line); });
        engine_->provide<Input>(input_);
        RenderOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        render_ = std::make_unique<RenderSetup>(*engine_, options);
        if (!render_->window().hasGl()) GTEST_SKIP() << "no OpenGL ES 3 context can be created on this machine";
        ui_ = std::make_unique<UiSetup>(*engine_, &render_->renderer());
        folder_ = std::filesystem::temp_directory_path() / ("ui-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        ui_.reset();
        render_.reset();
        engine_.reset();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    void buildBackdropScene() {
        World& world = engine_->world();
        SceneObject& camera = world.create("Main Camera");
        camera.transform().setPosition({0, 2.2f, -7});
        camera.transform().setEulerAngles({12, 0, 0});
        camera.add<Camera>().clearColor = {0.45f, 0.62f, 0.86f, 1};
        const auto material = std::make_shared<Material>("lit");
        SceneObject& ship = world.create("Ship");
        ship.add<MeshRenderer>(MeshFactory::ship(), material);
        for (int i = 0; i < 6; ++i) {
            SceneObject& block = world.create("Block");
            block.transform().setPosition({(i % 2 ? 2.5f : -2.5f), 0, 4.0f + 5.0f * i});
            block.add<MeshRenderer>(MeshFactory::box({1.5f, 1.5f, 1.5f}, {0.9f, 0.3f, 0.3f, 1}), material);
        }
    }

    Shot shoot(const std::string& name) {
        const std::int64_t frame = engine_->time().frameCount() + 1;
        const auto file = folder_ / (name + ".png");
        render_->renderer().requestScreenshot(frame, file);
        engine_->runFrame();
        Shot shot;
        int channels = 0;
        stbi_uc* pixels = stbi_load(file.string().c_str(), &shot.width, &shot.height, &channels, 4);
        if (!pixels) {
            ADD_FAILURE() << "no screenshot";
            return shot;
        }
        shot.rgba.assign(pixels, pixels + static_cast<std::size_t>(shot.width) * shot.height * 4);
        stbi_image_free(pixels);
        if (const char* keep = std::getenv("GYRO_UI_SCREENSHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return shot;
    }

    Rect rectOf(const std::string& name) {
        const UiElement* element = ui_->module().layout().find(*engine_->world().find(name));
        return element ? element->rect : Rect{};
    }

    Input input_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RenderSetup> render_;
    std::unique_ptr<UiSetup> ui_;
    std::vector<std::string> log_;
    std::filesystem::path folder_;
};

TEST_P(UiRenderTest, TheSettingsScreenIsDrawnOverThePicture) {
    const auto [width, height] = GetParam();
    buildBackdropScene();
    SettingsScreenFixture::build(engine_->world());
    engine_->runFrame();
    const Shot shot = shoot("settings-" + std::to_string(width) + "x" + std::to_string(height));
    ASSERT_EQ(shot.width, width);
    EXPECT_TRUE(log_.empty()) << log_.front();
    // The backdrop in one draw call, the panels in one, the text of each font bake in one, the
    // immediate-mode line in one.
    EXPECT_LE(render_->renderer().stats().overlayDrawCalls, 6);

    const Rect card = rectOf("Card");
    const Rect back = rectOf("BackButton");
    const Rect sound = rectOf("SoundButton");
    const Rect fill = rectOf("Sensitivity/Track/Fill");
    const Rect handle = rectOf("Sensitivity/Handle");

    // The card and the buttons in the theme's colours, away from their text.
    EXPECT_TRUE(near(shot.at(card.x + 20, card.y + card.height / 2), UiTheme::kPanel, 20)) << "card";
    EXPECT_TRUE(near(shot.at(back.x + 12, back.y + back.height / 2), UiTheme::kAccent)) << "primary button";
    EXPECT_TRUE(near(shot.at(sound.x + 10, sound.y + sound.height / 2), UiTheme::kSecondary)) << "secondary button";
    EXPECT_TRUE(near(shot.at(fill.x + 10, fill.y + fill.height / 2), UiTheme::kAccent, 24)) << "slider fill";
    EXPECT_TRUE(near(shot.at(handle.x + handle.width / 2, handle.y + handle.height / 2), UiTheme::kHandle)) << "handle";
    // Rounded corners: the card's very corner shows what is behind it.
    EXPECT_FALSE(near(shot.at(card.x + 2, card.y + 2), UiTheme::kPanel, 20)) << "the corner is rounded off";
    // The label's text: light pixels on the card along the title's row.
    const Rect title = rectOf("Title");
    int light = 0;
    for (float x = title.x; x < title.x + title.width; x += 1)
        if (shot.at(x, title.y + title.height * 0.45f).x > 200) ++light;
    EXPECT_GT(light, 10) << "the title is written";
    // The immediate-mode hint line near the bottom of the screen.
    int hint = 0;
    const Rect row = HintLine::rowOn(static_cast<float>(width), static_cast<float>(height));
    const float hintY = static_cast<float>(height) - (row.y + row.height * 0.5f);  // origin bottom-left
    for (float x = 0; x < static_cast<float>(width); x += 1)
        if (shot.at(x, hintY).y > 130) ++hint;
    EXPECT_GT(hint, 10) << "the immediate-mode label is drawn";
}

// The button looks as a player sees them: a focus ring around the focused button, a darker face
// while pressed, a faded face and caption while disabled.
TEST_P(UiRenderTest, ButtonsShowFocusPressAndDisabledLooks) {
    const auto [width, height] = GetParam();
    buildBackdropScene();
    const SettingsScreenFixture screen = SettingsScreenFixture::build(engine_->world());
    engine_->runFrame();
    const Shot before = shoot("looks-normal-" + std::to_string(width) + "x" + std::to_string(height));
    const Rect back = rectOf("BackButton");
    const Rect sound = rectOf("SoundButton");

    // The first goes to the slider, the first control that can take the focus; the next to the button below.
    ui_->module().navigation().queue(UiNavigation::Command::Down);
    ui_->module().navigation().queue(UiNavigation::Command::Down);
    screen.sound->interactable = false;
    engine_->runFrame();
    ASSERT_EQ(ui_->module().navigation().focused(), screen.back);
    const Shot looks = shoot("looks-" + std::to_string(width) + "x" + std::to_string(height));

    const float ring = 4 * back.height / UiTheme::kButtonHeight;  // the middle of the ring's band outside the face
    EXPECT_TRUE(near(looks.at(back.x + back.width / 2, back.y + back.height + ring), UiTheme::kFocusRing, 40))
        << "the focus ring above the focused button";
    const glm::ivec3 faded = looks.at(sound.x + 10, sound.y + sound.height / 2);
    const glm::ivec3 normal = before.at(sound.x + 10, sound.y + sound.height / 2);
    EXPECT_LT(faded.x + faded.y + faded.z, normal.x + normal.y + normal.z - 30) << "the disabled face fades";

    screen.sound->interactable = true;
    input_.pressPointer(0, {back.x + back.width / 2, back.y + 8});
    engine_->runFrame();
    const Shot pressed = shoot("looks-pressed-" + std::to_string(width) + "x" + std::to_string(height));
    const glm::ivec3 face = pressed.at(back.x + 12, back.y + back.height / 2);
    EXPECT_LT(face.x + face.y + face.z, 255 * (UiTheme::kAccent.x + UiTheme::kAccent.y + UiTheme::kAccent.z) - 30)
        << "the pressed face is darker";
}

// An image shows its colour with its alpha, or a region of its texture tinted by its colour.
TEST_P(UiRenderTest, ImagesShowTheirTextureRegionAndAlpha) {
    World& world = engine_->world();
    world.create("Main Camera").add<Camera>().clearColor = {0, 0, 0, 1};
    SceneObject& canvas = UiBuilder::canvas(world, "Canvas");
    // Rows from the top: red, green / blue, white.
    const auto texture = std::make_shared<Texture>("quadrants", 2, 2,
                                                   std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255,  //
                                                                             0, 0, 255, 255, 255, 255, 255, 255});
    texture->filter = Texture::Filter::Nearest;
    texture->mipmaps = false;
    Image& topRight = UiBuilder::image(canvas, "TopRight", {200, 200}, {1, 1, 1, 1});
    topRight.setTexture(texture);
    topRight.setUvRect({0.5f, 0.5f, 0.5f, 0.5f});
    UiBuilder::rectOf(topRight).offset = {-200, 0};
    Image& tinted = UiBuilder::image(canvas, "Tinted", {200, 200}, {1, 0.5f, 0.5f, 1});
    tinted.setTexture(texture);
    tinted.setUvRect({0.5f, 0, 0.5f, 0.5f});  // the white quadrant
    Image& half = UiBuilder::image(canvas, "Half", {200, 200}, {1, 1, 1, 0.5f});
    UiBuilder::rectOf(half).offset = {200, 0};
    engine_->runFrame();
    const Shot shot = shoot("images");

    const auto middle = [&](const char* name) {
        const Rect r = rectOf(name);
        return shot.at(r.x + r.width / 2, r.y + r.height / 2);
    };
    EXPECT_TRUE(near(middle("TopRight"), {0, 1, 0, 1}, 4)) << "the top-right quadrant is green";
    EXPECT_TRUE(near(middle("Tinted"), {1, 0.5f, 0.5f, 1}, 4)) << "white tinted by the colour";
    EXPECT_TRUE(near(middle("Half"), {0.5f, 0.5f, 0.5f, 1}, 4)) << "half of white over black";
}

// A texture whose pixels fall short of its size shows as transparent instead of being read past
// its end (the sanitizers catch the overread).
TEST_P(UiRenderTest, ATextureWithTooFewPixelsDrawsNothing) {
    World& world = engine_->world();
    world.create("Main Camera").add<Camera>().clearColor = {0, 0, 0, 1};
    SceneObject& canvas = UiBuilder::canvas(world, "Canvas");
    const auto shortTexture = std::make_shared<Texture>("short", 64, 64, std::vector<std::uint8_t>(16, 255));
    UiBuilder::image(canvas, "Short", {200, 200}, {1, 1, 1, 1}).setTexture(shortTexture);
    engine_->runFrame();
    const Shot shot = shoot("short-texture");
    const Rect r = rectOf("Short");
    EXPECT_TRUE(near(shot.at(r.x + r.width / 2, r.y + r.height / 2), {0, 0, 0, 1}, 4));
}

TEST_P(UiRenderTest, AHiddenScreenLeavesThePictureAlone) {
    buildBackdropScene();
    const SettingsScreenFixture screen = SettingsScreenFixture::build(engine_->world());
    screen.screen->setActive(false);
    screen.canvas->component<HintLine>()->setEnabled(false);
    engine_->runFrame();
    const Shot shot = shoot("hidden");
    EXPECT_TRUE(near(shot.at(4, static_cast<float>(shot.height - 4)), {0.45f, 0.62f, 0.86f, 1}, 4)) << "sky, undimmed";
}

// Under an opaque layer over the whole screen the world still makes its draw calls (the drawing
// states they make in the driver are ready when the layer goes) but no pixel of it shows.
TEST_P(UiRenderTest, AnOpaqueLayerHidesTheWorldWhoseDrawingGoesOn) {
    buildBackdropScene();
    const Color cover{0.1f, 0.5f, 0.2f, 1};
    SceneObject& canvas = UiBuilder::canvas(engine_->world(), "Canvas");
    UiBuilder::screen(canvas, "Cover", true).component<Image>()->setColor(cover);
    engine_->runFrame();
    const Shot shot = shoot("opaque-cover");
    const Renderer::Stats& stats = render_->renderer().stats();
    EXPECT_TRUE(stats.worldHidden);
    EXPECT_GT(stats.drawCalls - stats.overlayDrawCalls, 0) << "the world's draw calls are made";
    const float w = static_cast<float>(shot.width), h = static_cast<float>(shot.height);
    for (const Vec2 at : {Vec2{0, 0}, Vec2{w / 2, h / 2}, Vec2{w - 1, h - 1}, Vec2{w / 2, h / 3}})
        EXPECT_TRUE(near(shot.at(at.x, at.y), cover, 1)) << at.x << "," << at.y;
}

// A see-through layer over the whole screen is not drawn but veils what lies under it: the world
// (lit meshes in and out of the fog, the sky, 3D text, added light) and the UI beneath, to the
// picture the layer would give. The reference is the same layer in two halves, which are drawn.
// Under an image of a texture's own colours the layer is drawn as it is.
TEST_P(UiRenderTest, ASeeThroughLayerOverTheScreenVeilsWhatLiesUnderIt) {
    buildBackdropScene();
    World& world = engine_->world();
    SceneLighting& lighting = *engine_->findService<SceneLighting>();
    lighting.fog = true;
    lighting.fogColor = {0.1f, 0.16f, 0.3f, 1};
    lighting.fogStart = 12;  // the ship and the nearest blocks stand clear of the fog
    lighting.fogEnd = 36;
    lighting.ambientColor = {0.3f, 0.3f, 0.35f, 1};
    lighting.lightIntensity = 0.6f;  // no colour comes out brighter than white
    SceneObject& title = world.create("Title");
    title.transform().setPosition({-1.5f, 2, 3});
    title.add<TextMesh>().setText("Gyro");
    ParticleEmitter& glow = world.create("Glow").add<ParticleEmitter>();
    glow.object().transform().setPosition({1.5f, 1, 2});
    glow.burst = 1;
    glow.startSpeed = {0, 0};
    glow.lifetime = {100, 100};
    glow.startSize = {1, 1};
    glow.startColor = glow.endColor = {0.3f, 0.25f, 0.1f, 1};  // added, it stays under white

    SceneObject& hud = UiBuilder::canvas(world, "Hud");
    UiBuilder::rectOf(UiBuilder::label(hud, "Time", "TIME 12.5", {300, 60})).offset = {-300, 250};
    UiBuilder::rectOf(UiBuilder::panel(hud, "Well", {200, 120}, {0.9f, 0.6f, 0.2f, 0.8f})).offset = {300, -200};
    const auto texture = std::make_shared<Texture>("stripes", 2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    Image& stripes = UiBuilder::image(hud, "Stripes", {120, 60}, {1, 1, 1, 1});
    stripes.setTexture(texture);
    stripes.object().setActive(false);
    const Color layer{0.05f, 0.02f, 0.1f, 0.55f};
    SceneObject& over = UiBuilder::canvas(world, "Over", 1);
    Image& whole = UiBuilder::image(over, "Whole", {0, 0}, layer);
    UiBuilder::rectOf(whole).stretch();
    Image& left = UiBuilder::image(over, "Left", {0, 0}, layer);
    UiBuilder::rectOf(left).stretch().anchorMax = {0.5f, 1};
    Image& right = UiBuilder::image(over, "Right", {0, 0}, layer);
    UiBuilder::rectOf(right).stretch().anchorMin = {0.5f, 0};

    const auto picture = [&](bool halves, const std::string& name) {
        whole.object().setActive(!halves);
        left.object().setActive(halves);
        right.object().setActive(halves);
        engine_->runFrame();
        Shot shot = shoot(name);
        return std::pair{std::move(shot), render_->renderer().stats().worldVeiled};
    };
    const auto worstDifference = [](const Shot& a, const Shot& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
            worst = std::max(worst, std::abs(int{a.rgba[i]} - int{b.rgba[i]}));
        return worst;
    };

    const auto [layered, halvesVeil] = picture(true, "veil-as-layer");
    const auto [veiled, wholeVeils] = picture(false, "veil");
    EXPECT_FALSE(halvesVeil);
    EXPECT_TRUE(wholeVeils);
    ASSERT_EQ(veiled.rgba.size(), layered.rgba.size());
    EXPECT_LE(worstDifference(veiled, layered), 2) << "the largest difference of a colour channel";

    stripes.object().setActive(true);
    const auto [stripesLayered, unused] = picture(true, "veil-over-texture-as-layer");
    const auto [stripesVeiled, veilsOverTexture] = picture(false, "veil-over-texture");
    EXPECT_FALSE(veilsOverTexture) << "drawn as a layer";
    EXPECT_LE(worstDifference(stripesVeiled, stripesLayered), 2);

    over.setActive(false);
    engine_->runFrame();
    const Shot unveiled = shoot("veil-hidden");
    EXPECT_TRUE(near(unveiled.at(4, static_cast<float>(unveiled.height - 4)), {0.45f, 0.62f, 0.86f, 1}, 1));
}

// A phone takes the GL context away in the background: after a new one is made, everything that
// was drawn (3D meshes, 3D text, particles, the UI with its fonts and textures, the immediate-mode
// GUI) is drawn again from what the game holds, to the same picture, with nothing restarted.
TEST_P(UiRenderTest, ANewGlContextDrawsTheSamePicture) {
    buildBackdropScene();
    World& world = engine_->world();
    SceneObject& title = world.create("Title");
    title.transform().setPosition({-1.5f, 2, 3});
    TextMesh& text = title.add<TextMesh>();
    text.setText("Gyro 3D");
    text.bold = true;
    SceneObject& glowObject = world.create("Glow");
    glowObject.transform().setPosition({1.5f, 1, 2});
    ParticleEmitter& glow = glowObject.add<ParticleEmitter>();
    glow.burst = 1;
    glow.startSpeed = {0, 0};
    glow.lifetime = {100, 100};
    glow.startSize = {1, 1};
    glow.startColor = glow.endColor = {1, 0.8f, 0.2f, 1};
    const SettingsScreenFixture screen = SettingsScreenFixture::build(world);
    screen.screen->setActive(false);  // its backdrop would hide the 3D picture
    SceneObject& canvas = *screen.canvas;
    UiBuilder::rectOf(UiBuilder::label(canvas, "Caption", "Labels, bold and plain", {500, 60})).offset = {0, 200};
    UiBuilder::rectOf(UiBuilder::primaryButton(canvas, "Go", "GO", {200, 80})).offset = {0, -200};
    const auto texture = std::make_shared<Texture>("stripes", 2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    UiBuilder::image(canvas, "Stripes", {120, 60}, {1, 1, 1, 1}).setTexture(texture);

    engine_->runFrame();
    const Shot before = shoot("before-loss");
    render_->window().loseContext();
    EXPECT_FALSE(render_->window().hasGl());
    engine_->runFrame();  // nothing to draw into
    render_->window().restoreContext();
    ASSERT_TRUE(render_->window().hasGl());
    // Both pictures are the second frame drawn on their context: the interpreting software
    // driver draws a context's very first frame a colour step apart in a few pixels.
    engine_->runFrame();
    const Shot after = shoot("after-restore");
    ASSERT_EQ(after.rgba.size(), before.rgba.size());
    EXPECT_TRUE(after.rgba == before.rgba) << "the picture changed with the new context";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Displays, UiRenderTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace engine
