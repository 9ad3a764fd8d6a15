#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>

#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/temporary_folder.h"

namespace {

// The track is two segments that leapfrog: when the ship enters one, the one behind moves ahead.
// The camera behind the ship must never see the track end under it while that happens. The real
// game, drawn headless, crosses its first segment change at about frame 655 (seed 1, play pressed
// at frame 130); every frame around it is saved and the bottom middle of each picture, the track
// just ahead of the camera, must show track, not the night behind it.
TEST(TrackShiftTest, TheTrackUnderTheCameraNeverGoesMissingAtASegmentChange) {
    const TemporaryFolder folder;
    TemporaryFolder::write(folder / "input.txt", "130 click PlayButton\n");
    std::vector<std::string> arguments{"--headless", "--frames", "680", "--dt", "0.0166667", "--seed", "1",
                                       "--size", PictureSize::choose({320, 180}, {160, 90}).argument(),
                                       "--data-dir", (folder / "data").string(),
                                       "--input", (folder / "input.txt").string(), "--log", (folder / "log.txt").string()};
    constexpr int kFirst = 636, kLast = 676;
    for (int frame = kFirst; frame <= kLast; ++frame) {
        arguments.push_back("--screenshot");
        arguments.push_back(std::to_string(frame) + ":" + (folder / (std::to_string(frame) + ".png")).string());
    }
    ChildProcess program(GYRORUN_PROGRAM, arguments, folder / "output.txt");
    ASSERT_TRUE(program.started());
    ASSERT_EQ(program.wait(), 0) << TemporaryFolder::read(folder / "output.txt");
    ASSERT_NE(TemporaryFolder::read(folder / "log.txt").find("hit   SecondTrackEntry"), std::string::npos);

    for (int frame = kFirst; frame <= kLast; ++frame) {
        int width = 0, height = 0, channels = 0;
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load((folder / (std::to_string(frame) + ".png")).string().c_str(), &width, &height, &channels, 3),
            &stbi_image_free);
        ASSERT_TRUE(pixels) << "frame " << frame;
        int night = 0;
        for (int y = height * 9 / 10; y < height; ++y)
            for (int x = width / 3; x < width * 2 / 3; ++x) {
                const stbi_uc* rgb = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
                // The night's colour, where no track is drawn.
                if (std::abs(rgb[0] - 13) + std::abs(rgb[1] - 18) + std::abs(rgb[2] - 38) < 24) ++night;
            }
        EXPECT_EQ(night, 0) << "frame " << frame;
    }
}

}  // namespace
