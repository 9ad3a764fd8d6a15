/*
 * Checks how named clips, textures and fonts are found, shared and reported when missing. The
 * fixture class points Assets at a folder of test files and captures the log, so a test can
 * compare both the answer and the lines written. The last test uses the build's own assets folder
 * instead. A failure is expected to give an empty answer and a single log line, however often the
 * name is asked for.
 */
#include "engine/app/assets.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"
#include "support/log_capture.h"

namespace {

class AssetsTest : public ::testing::Test {
protected:
    // Declared first because captured and assets are both built on it, and members are destroyed
    // in reverse order.
    engine::Log log;
    LogCapture captured{log};
    engine::Assets assets{log, std::filesystem::path(GYRO_TEST_FIXTURES) / "engine/platform/assets_fixture"};
};

TEST_F(AssetsTest, ReadsClipsFromWavAndOggOnceEach) {
    const engine::AudioClipRef beep = assets.clip("beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_EQ(beep->sampleRate(), 8000);
    EXPECT_EQ(beep->channels(), 1);
    // 0.1 s at 8000 samples per second.
    EXPECT_EQ(beep->samples().size(), 800u);
    EXPECT_EQ(assets.clip("beep"), beep);
    EXPECT_EQ(assets.clipNamed("beep"), beep);

    const engine::AudioClipRef chime = assets.clip("chime");
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->channels(), 2);
    EXPECT_NEAR(chime->lengthSeconds(), 0.2f, 0.01f);
    EXPECT_TRUE(captured.lines().empty());
}

// Read ahead on threads, a clip is the one later asked for; a failure is told once, when asked
// for, on the thread that asks (the log is the main thread's).
TEST_F(AssetsTest, ClipsReadAheadAreTheOnesAskedForLater) {
    // "beep" stands twice and the list is read ahead twice, so repeated requests are covered;
    // "nothing" is the name that fails.
    const std::vector<std::string> names = {"beep", "chime", "nothing", "beep"};
    assets.readAhead(names);
    assets.readAhead(names);
    EXPECT_TRUE(captured.lines().empty());

    const engine::AudioClipRef beep = assets.clip("beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->samples().size(), 800u);
    EXPECT_EQ(assets.clip("beep"), beep);
    EXPECT_EQ(assets.clip("chime")->channels(), 2);
    EXPECT_FALSE(assets.clip("nothing"));
    // Reading ahead again after a failure must not report it again: the counts below still expect
    // one line.
    assets.readAhead(names);
    EXPECT_FALSE(assets.clip("nothing"));
    EXPECT_EQ(assets.clip("beep"), beep);
    EXPECT_EQ(captured.count(R"([engine] no sound asset named "nothing")"), 1) << captured.joined();
    EXPECT_EQ(captured.lines().size(), 1u);
}

TEST_F(AssetsTest, ReadsATextureAsRgbaRowsFromTheTop) {
    const engine::TextureRef checker = assets.texture("checker");
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->width(), 2);
    EXPECT_EQ(checker->height(), 2);
    // 2 × 2 pixels of four bytes each give 16 values; the first eight are the top row.
    const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    EXPECT_EQ(checker->pixels(), expected);
    EXPECT_EQ(assets.texture("checker"), checker);
}

TEST_F(AssetsTest, FindsAFontByName) {
    EXPECT_EQ(assets.fontPath("Title"), assets.folder() / "fonts/Title.ttf");
}

TEST_F(AssetsTest, AMissingNameOrAWrongFileAnswersNoneWithOneLine) {
    struct Case {
        const char* what;
        bool answered;
        const char* logged;
    };
    // The requests are made here, in order, while the array is filled; the loop below checks their
    // results. "checker" exists as a texture, yet asking for it as a clip must fail.
    const Case cases[] = {
        {"missing clip", static_cast<bool>(assets.clip("nothing")), R"(no sound asset named "nothing")"},
        {"text as a clip", static_cast<bool>(assets.clip("not_sound")), R"(no sound asset named "not_sound")"},
        {"a picture as a clip", static_cast<bool>(assets.clip("checker")), R"(no sound asset named "checker")"},
        {"missing texture", static_cast<bool>(assets.texture("nothing")), R"(no texture asset named "nothing")"},
        {"text as a texture", static_cast<bool>(assets.texture("not_image")), R"(no texture asset named "not_image")"},
        {"missing font", assets.fontPath("nothing").has_value(), R"(no font asset named "nothing")"},
    };
    // Asked again, a name that failed stays quiet.
    assets.clip("nothing");
    assets.texture("not_image");
    for (const Case& c : cases) {
        EXPECT_FALSE(c.answered) << c.what;
        EXPECT_EQ(captured.count(std::string("[engine] ") + c.logged), 1) << c.what << "\n" << captured.joined();
    }
    // Six cases, six lines: the two repeated requests must add nothing, and no case may log a
    // second message.
    EXPECT_EQ(captured.lines().size(), std::size(cases));
}

// The game's own sounds are generated into the build's assets folder.
TEST(GameSounds, AreNamedAssetsOfTheBuild) {
    engine::Log log;
    LogCapture captured(log);
    engine::Assets assets(log, engine::AssetFolder::locate());
    for (const char* name : {"click", "countdown", "crash", "button_press"}) {
        const engine::AudioClipRef clip = assets.clip(name);
        // Ends the test at a missing sound, as the lines below use the clip.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_LT(clip->lengthSeconds(), 3) << name;
    }
    for (const char* name : {"music_menu", "music_run"}) {
        const engine::AudioClipRef music = assets.clip(name);
        ASSERT_TRUE(music) << name;
        EXPECT_EQ(music->channels(), 2) << name;
        EXPECT_GE(music->lengthSeconds(), 30) << name;
    }
}

}  // namespace
