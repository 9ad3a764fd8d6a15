#include <gtest/gtest.h>
#include <stb_image.h>

#include <glm/glm.hpp>

#include <fstream>

#include "support/child_process.h"
#include "support/emulator.h"
#include "support/temporary_folder.h"

namespace {

// The inspector over the real game: F1 opens it, a click in its tree picks an object, and the game
// goes on under it exactly as it would without it.
class InspectorTest : public ::testing::Test {
protected:
    // The overlay is laid out in whole pixels, so these runs must draw the full 1280×720 picture,
    // which the emulator's software rasteriser takes hours over. The overlay's code is the same on
    // every processor; the desktop build proves it.
    void SetUp() override {
        if (underEmulator()) GTEST_SKIP() << "the overlay's full-size pictures are not drawn under the emulator";
    }

    struct Picture {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        // (0, 0) is the top-left pixel, as the overlay is laid out.
        glm::ivec3 at(int x, int y) const {
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            return {rgba[i], rgba[i + 1], rgba[i + 2]};
        }
    };

    Picture shoot(const std::string& name, int frame, const std::string& script, bool autopilot,
                  const std::string& size = "1280x720") const {
        const auto input = folder / (name + ".txt");
        std::ofstream(input) << script;
        const auto shot = folder / (name + ".png");
        std::vector<std::string> arguments{"--headless", "--frames", std::to_string(frame + 1), "--dt", "0.0166667",
                                           "--seed", "5", "--size", size, "--input", input.string(),
                                           "--data-dir", (folder / ("data-" + name)).string(),
                                           "--screenshot", std::to_string(frame) + ":" + shot.string()};
        if (autopilot) arguments.push_back("--autopilot");
        ChildProcess program(GYRORUN_PROGRAM, arguments, folder / (name + "-output.txt"));
        EXPECT_TRUE(program.started());
        EXPECT_EQ(program.wait(), 0) << TemporaryFolder::read(folder / (name + "-output.txt"));
        Picture picture;
        int channels = 0;
        stbi_uc* pixels = stbi_load(shot.string().c_str(), &picture.width, &picture.height, &channels, 4);
        if (!pixels) {
            ADD_FAILURE() << "no screenshot " << shot;
            return picture;
        }
        picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
        stbi_image_free(pixels);
        return picture;
    }

    // The overlay covers the left of the screen; the right half shows the game alone.
    static void expectOverlayOverTheSameGame(const Picture& open, const Picture& closed) {
        ASSERT_EQ(open.rgba.size(), closed.rgba.size());
        EXPECT_NE(open.at(300, 20), closed.at(300, 20)) << "the inspector's title bar";
        EXPECT_NE(open.at(300, 550), closed.at(300, 550)) << "the inspector's panel";
        int differing = 0;
        for (int y = 0; y < open.height; y += 4)
            for (int x = 700; x < open.width; x += 4) differing += open.at(x, y) != closed.at(x, y);
        EXPECT_EQ(differing, 0) << "the game under the overlay runs on as it would without it";
    }

    TemporaryFolder folder;
};

TEST_F(InspectorTest, OpensOverTheMenuAndPicksAnObjectInItsTree) {
    const Picture closed = shoot("menu-closed", 230, "", false);
    // The tree's eighth row, 434 pixels from the top (286 from the bottom), is the game manager.
    const Picture open = shoot("menu-open", 230,
                               "200 key F1 down\n201 key F1 up\n205 down 100 286\n206 up 100 286\n", false);
    expectOverlayOverTheSameGame(open, closed);
    const glm::ivec3 picked = open.at(300, 434);
    EXPECT_GT(picked.z, 150) << "the picked row is highlighted";
}

TEST_F(InspectorTest, OpensOverTheRunAndClosesAgain) {
    const std::string play = "130 click PlayButton\n";
    const Picture closed = shoot("run-closed", 340, play, true);
    const Picture open = shoot("run-open", 340, play + "300 key F1 down\n301 key F1 up\n", true);
    expectOverlayOverTheSameGame(open, closed);
    const Picture reclosed =
        shoot("run-reclosed", 340, play + "300 key F1 down\n301 key F1 up\n320 key F1 down\n321 key F1 up\n", true);
    EXPECT_EQ(reclosed.rgba, closed.rgba);
}

// Paused in the inspector, the run stands still under it: two pictures far apart show the same game.
TEST_F(InspectorTest, APausedRunStandsStillUnderTheOverlay) {
    // At 800x600 the Pause button sits 38 pixels in and 47 down from the top (553 from the bottom).
    const std::string script = "130 click PlayButton\n300 key F1 down\n301 key F1 up\n305 down 38 553\n306 up 38 553\n";
    const Picture early = shoot("paused-early", 320, script, true, "800x600");
    const Picture late = shoot("paused-late", 380, script, true, "800x600");
    const Picture running = shoot("running", 380, "130 click PlayButton\n300 key F1 down\n301 key F1 up\n", true, "800x600");
    ASSERT_EQ(early.rgba.size(), late.rgba.size());
    int moved = 0, differs = 0;
    for (int y = 0; y < early.height; y += 4) {
        for (int x = 560; x < early.width; x += 4) {
            moved += early.at(x, y) != late.at(x, y);
            differs += late.at(x, y) != running.at(x, y);
        }
    }
    EXPECT_EQ(moved, 0) << "nothing of the game moves while it is paused";
    EXPECT_GT(differs, 0) << "a run that was not paused has gone on";
}

}  // namespace
