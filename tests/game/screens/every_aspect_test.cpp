#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/managers/stored_keys.h"
#include "game/scene_index.h"
#include "game/screens/screen_entrance.h"
#include "game/screens/drawn_screens_fixture.h"
#include "game/screens/layout_audit.h"
#include "support/emulator.h"

namespace game_tests {
namespace {

struct Size {
    int width, height;
};

std::string sizeName(const Size& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The splash, the menu and its settings, the run's HUD, the pause screen, the continue offer and game over, drawn at a 4:3 tablet, a 16:9 and a
// 20:9 phone held sideways and a 9:16 phone held upright. At each, nothing a player reads or
// presses may leave the screen or lie over another control or text. The pictures are kept in
// "screenshots/" beside the test program for a look.
class EveryAspectTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // Drawn at full size, these screens take the emulator's software rasteriser hours; the
        // layout audited is the same code on every processor, and the desktop build proves it.
        if (underEmulator()) GTEST_SKIP() << "full-size screens are not drawn under the emulator";
        fixture_ = std::make_unique<DrawnScreensFixture>(GetParam().width, GetParam().height);
        if (!fixture_->hasPicture()) GTEST_SKIP() << "no OpenGL ES 3 context can be created on this machine";
        folder_ = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder_);
        // Enough coins for the continue offer to be made.
        fixture_->settings().setInt(game::StoredKeys::kTotalCoins, 120);
    }

    // Lets every card that is coming in settle, then checks the picture and writes it.
    void audit(const std::string& what, std::initializer_list<const char*> mustShow) {
        DrawnScreensFixture& f = *fixture_;
        f.frames(30);
        f.frameWithScreenshot(folder_ / (what + "-" + sizeName(GetParam()) + ".png"));
        const LayoutAudit layout(f.engine(), f.ui());
        for (const char* name : mustShow) EXPECT_NE(layout.find(name), nullptr) << what << ": " << name << " is not drawn";
        for (const std::string& problem : layout.problems()) ADD_FAILURE() << what << ": " << problem;
    }

    std::unique_ptr<DrawnScreensFixture> fixture_;
    std::filesystem::path folder_;
};

TEST_P(EveryAspectTest, MenuHudContinueAndGameOverFitWithoutOverlap) {
    DrawnScreensFixture& f = *fixture_;
    f.engine().loadSceneNow(game::SceneIndex::kBoot);
    ASSERT_TRUE(f.runUntil([&] { return f.shown("SplashTagline"); }, 100));
    audit("splash", {"SplashTitle", "SplashTagline"});
    ASSERT_TRUE(f.runUntil([&] { return f.shown("MainMenu") && !f.shown("Splash"); }, 400));
    audit("menu", {"Title", "Tagline", "PlayButton", "SettingsButton", "ShareButton", "RateButton", "NextButton",
                   "GiftBadgeText", "BestTime", "LastTime"});
    f.click("SettingsButton");
    audit("settings", {"SettingsTitle", "ControlsButton", "SensitivitySlider", "PrivacyButton", "BackButton"});
    f.click("BackButton");

    f.click("PlayButton");
    ASSERT_TRUE(f.runUntil([&] { return f.shown("PauseButton") && DrawnScreensFixture::running(); }, 400));
    audit("hud", {"TimerCaption", "TimerText", "BestTimeCaption", "BestTimeText", "PauseButton"});
    f.click("PauseButton");
    audit("pause", {"PauseTitle", "ResumeButton", "RestartButton", "HomeButton"});
    f.click("ResumeButton");
    ASSERT_TRUE(f.runUntil([&] { return DrawnScreensFixture::running(); }, 400));

    f.crash();
    ASSERT_TRUE(f.runUntil([&] { return f.shown("YesButton"); }, 200));
    audit("continue", {"ContinueTitle", "Price", "Balance", "YesButton", "NoButton"});

    f.click("NoButton");
    ASSERT_TRUE(f.runUntil([&] { return f.shown("GameOverScreen/GameOverCard/RestartButton"); }, 200));
    audit("gameover", {"GameOverTitle", "RestartButton", "HomeButton", "SettingsButton"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryAspectTest,
                         ::testing::Values(Size{800, 600}, Size{1280, 720}, Size{2400, 1080}, Size{720, 1280}),
                         [](const auto& info) { return sizeName(info.param); });

}  // namespace
}  // namespace game_tests
