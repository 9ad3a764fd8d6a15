#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/platform/asset_folder.h"
#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/temporary_folder.h"

namespace {

// The game with a damaged copy of its assets: every asset that is missing or cannot be read is
// reported once, by its name, and the game plays on without it to the last frame.
TEST(MissingAssets, AreReportedOnceByNameAndTheGamePlaysOn) {
    TemporaryFolder folder;
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::copy(engine::AssetFolder::locate(), assets, std::filesystem::copy_options::recursive);

    struct Case {
        const char* asset;
        const char* damage;  // "remove", "folder" (a folder where the file should be) or text to put there
        const char* reported;
    };
    const Case cases[] = {
        {"shaders/bend.frag", "remove", "the shader \"bend\" cannot be used: cannot read bend.frag"},
        {"sounds/click.wav", "folder", "no sound asset named \"click\""},
        {"sounds/music_menu.ogg", "not a sound", "no sound asset named \"music_menu\""},
        {"config/api_data.json", "remove", "the configuration asset api_data.json cannot be used (cannot open"},
        {"config/services.json", "[1, 2", "the services' settings services.json cannot be used (the text is not JSON"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = assets / c.asset;
        std::filesystem::remove(file);
        if (std::string_view(c.damage) == "folder")
            std::filesystem::create_directory(file);
        else if (std::string_view(c.damage) != "remove")
            TemporaryFolder::write(file, c.damage);
    }

    const auto log = folder / "log.txt";
    setenv("GYRORUN_ASSETS", assets.c_str(), 1);
    ChildProcess program(GYRORUN_PROGRAM,
                         {"--headless", "--frames", "600", "--dt", "0.0166667", "--seed", "5", "--autopilot",
                          "--size", PictureSize::choose({1280, 720}, {64, 36}).argument(),
                          "--data-dir", (folder / "data").string(), "--log", log.string()},
                         folder / "output.txt");
    unsetenv("GYRORUN_ASSETS");
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.wait(), 0);

    const std::string text = TemporaryFolder::read(log);
    for (const Case& c : cases) {
        const std::string name = std::filesystem::path(c.asset).stem().string();
        std::size_t namingLines = 0, reports = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("\"" + name + "\"") != std::string::npos ||
                line.find(std::filesystem::path(c.asset).filename().string()) != std::string::npos)
                ++namingLines;
            if (line.find(c.reported) != std::string::npos) ++reports;
        }
        EXPECT_EQ(reports, 1u) << c.asset << "\n" << text;
        EXPECT_EQ(namingLines, 1u) << c.asset << "\n" << text;
    }
    // The run went on into the play scene: its track segments were entered.
    EXPECT_NE(text.find("hit   SecondTrackEntry"), std::string::npos) << text;
}

}  // namespace
