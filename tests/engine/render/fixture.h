/*
 * Gives each test an engine with a headless renderer and lets it look at the pixels drawn. SetUp
 * builds the engine, then the renderer on top of it; the test fills the world through the helpers
 * and calls frame(), which draws once, goes through a PNG file in a temporary folder of the test's
 * own and returns a Picture. Log lines are gathered in log_, so that tests can check what was
 * reported.
 */
#pragma once
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_setup.h"

namespace glm {
// Lets failed pixel checks print the colour they saw.
inline std::ostream& operator<<(std::ostream& out, const ivec3& c) {
    // The operator sits in glm's namespace because argument-dependent lookup searches there when
    // GoogleTest prints an ivec3.
    return out << '(' << c.x << ", " << c.y << ", " << c.z << ')';
}
}  // namespace glm

namespace engine {

// A frame read back from a screenshot file; (0, 0) is the bottom-left pixel, as in GL.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top

    glm::ivec3 at(int x, int y) const {
        // Rows are stored from the top while y counts from the bottom: in a 160 by 90 picture (0,
        // 0) is in row 89, at byte 89 * 160 * 4 = 56960. x and y must lie inside the picture.
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The tolerance holds for each channel by itself, and alpha is not compared.
    bool near(int x, int y, glm::ivec3 expected, int tolerance = 6) const {
        const glm::ivec3 d = glm::abs(at(x, y) - expected);
        return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
    }
};

// A headless engine with the window and renderer at a small size, stepping 0.02 s a frame.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 90;

    void SetUp() override {
        engine_ = std::make_unique<Engine>(EngineOptions{0.02f, 7});
        engine_->log().setEchoToStandardError(false);
        engine_->log().addSink([this](std::string_view line) { log_.emplace_back(line); });
        RenderOptions options;
        options.headless = true;
        options.width = kWidth;
        options.height = kHeight;
        render_ = std::make_unique<RenderSetup>(*engine_, options);
        if (!render_->window().hasGl()) GTEST_SKIP() << "no OpenGL ES 3 context can be created on this machine";
        folder_ = std::filesystem::temp_directory_path() /
                  ("render-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The renderer was built on a reference to the engine, so it goes first. The engine goes
        // while log_ still exists, because its log sink writes there.
        render_.reset();
        engine_.reset();
        // After a skipped SetUp TearDown still runs, with folder_ empty and nothing to remove.
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    // Runs one frame and reads back what it drew.
    Picture frame() {
        // The number of the frame about to run, which also gives each call in a test a file of its
        // own.
        const auto file = folder_ / ("frame" + std::to_string(engine_->time().frameCount() + 1) + ".png");
        render_->renderer().requestScreenshot(engine_->time().frameCount() + 1, file);
        engine_->runFrame();
        Picture picture;
        int channels = 0;
        stbi_uc* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
        if (!pixels) {
            ADD_FAILURE() << "no screenshot at " << file;
            return picture;
        }
        picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
        stbi_image_free(pixels);
        return picture;
    }

    Camera& addCamera(const std::string& name, Vec3 position = {0, 0, -10}) {
        SceneObject& object = engine_->world().create(name);
        object.transform().setPosition(position);
        return object.add<Camera>();
    }

    // One still particle that glows for as long as a test runs.
    ParticleEmitter& addGlow(const std::string& name, Vec3 position, float size, Color color) {
        SceneObject& object = world().create(name);
        object.transform().setPosition(position);
        ParticleEmitter& glow = object.add<ParticleEmitter>();
        glow.burst = 1;
        glow.startSpeed = {0, 0};
        // At 0.02 s a frame, 100 s last 5000 frames.
        glow.lifetime = {100, 100};
        glow.startSize = {size, size};
        glow.startColor = glow.endColor = color;
        return glow;
    }

    World& world() { return engine_->world(); }
    Engine& engine() { return *engine_; }
    Renderer& renderer() { return render_->renderer(); }

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RenderSetup> render_;
    std::vector<std::string> log_;
    std::filesystem::path folder_;
};

}  // namespace engine
