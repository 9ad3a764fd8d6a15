/*
 * Drives the main menu and settings screens headlessly against in-memory settings, and checks what
 * they store and what they show. Each test puts values in the store, builds one screen through a
 * fixture helper that wires up its labels and buttons, then runs a frame so that the screen can
 * start and fill them in. Only after that frame are button methods called directly, as a click
 * would, and both the store and the label texts are read back. The store is the state shared
 * between test and screen, so anything a first run should find must be written before that frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/store/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/managers/game_handler.h"
#include "game/screens/main_menu_screen.h"
#include "game/screens/settings_screen.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineFixture;

// A fresh install: settings in memory, one audio handler, the screens' labels and buttons.
class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() : settings(fixture.engine().log()) {
        settings.openInMemory();
        fixture.engine().provide<engine::Settings>(settings);
        auto& handler = fixture.world().create("Audio").add<game::GameHandler>();
        // Both sources sit on the handler's own object. They have to exist before a settings
        // screen is used, because its music switch acts on the source reached through
        // GameHandler::instance.
        handler._SoundAudioSource = &handler.object().add<engine::AudioSource>();
        handler._MusicAudioSource = &handler.object().add<engine::AudioSource>();
    }

    engine::Label& label(const std::string& name) { return fixture.world().create(name).add<engine::Label>(); }
    engine::Button& button(const std::string& name) { return fixture.world().create(name).add<engine::Button>(); }

    // Returns the menu fully wired but not yet started; the caller runs a frame to see it filled
    // in.
    game::MainMenuScreen& mainMenu() {
        const engine::World::BuildScope build(fixture.world());
        auto& menu = fixture.world().create("MainMenu").add<game::MainMenuScreen>();
        menu._ModeText = &label("ModeText");
        // These three lists run in parallel, while the stored GameMode counts from 1. Mode 3
        // therefore shows entry 2 of each: "Hard", with its records under Un_Hard_Best and
        // Un_Hard_Last. A new mode needs an entry in all of them, in the same position.
        menu._ModeName = {"Easy", "Medium", "Hard"};
        menu._BestKeys = {"Un_Easy_Best", "Un_Medium_Best", "Un_Hard_Best"};
        menu._LastPlayKeys = {"Un_Easy_Last", "Un_Medium_Last", "Un_Hard_Last"};
        menu._BestTimeText = &label("Best");
        menu._LastPlayedText = &label("Last");
        menu._NextButton = &button("NextButton");
        menu._PreviousButton = &button("PreviousButton");
        menu._GiftShow = &fixture.world().create("Gift");
        menu._GiftComplited = &fixture.world().create("GiftCompleted");
        return menu;
    }

    game::SettingsScreen& settingsScreen() {
        const engine::World::BuildScope build(fixture.world());
        auto& screen = fixture.world().create("Settings").add<game::SettingsScreen>();
        screen._ControlsText = &label("ControlsText");
        screen._SoundText = &label("SoundText");
        screen._MusicText = &label("MusicText");
        auto& slider = fixture.world().create("SensitivitySlider").add<engine::Slider>();
        slider.setRange(0, 10);
        // Connected after setRange, so whatever setting the range does to the value cannot reach
        // SliderChange. The lambda holds a reference to the screen, so the slider must not change
        // once the screen is gone.
        slider.onValueChanged.add([&screen](float value) { screen.SliderChange(value); });
        screen.senSlider = &slider;
        return screen;
    }

    // Declared before settings because members are built in this order, and settings takes its log
    // from the fixture's engine.
    EngineFixture fixture;
    engine::Settings settings;
};

TEST_F(ScreensTest, AFreshInstallShowsEasyWithThePreviousArrowHidden) {
    auto& menu = mainMenu();
    fixture.frames(1);
    EXPECT_EQ(settings.getInt("GameMode"), 1);
    EXPECT_EQ(settings.getInt("FirstInstall"), 1);
    EXPECT_EQ(menu._ModeText->text(), "Easy");
    EXPECT_FALSE(menu._PreviousButton->object().activeSelf());
    EXPECT_TRUE(menu._NextButton->object().activeSelf());
    // No record has been stored at this point, so a missing time reads as zero and is still
    // formatted with two decimals.
    EXPECT_EQ(menu._BestTimeText->text(), "0.00 Sec");
    EXPECT_EQ(menu._LastPlayedText->text(), "0.00 Sec");
    EXPECT_TRUE(menu._GiftShow->activeSelf());
}

// A mode stored from outside at the end of the int range steps no further instead of overflowing.
TEST_F(ScreensTest, SteppingFromAModeAtTheEndOfTheIntRangeStaysThere) {
    // With the marker already set, this is not a first run, which would begin at mode 1 and hide
    // the extreme value under test.
    settings.setInt("FirstInstall", 1);
    for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        settings.setInt("GameMode", stored);
        auto& menu = mainMenu();
        fixture.frames(1);
        if (stored > 0) {
            menu.NextButton();
        } else {
            menu.PreviousButton();
        }
        EXPECT_EQ(settings.getInt("GameMode"), stored);
        // The old menu goes, and a frame passes, before the next round creates another with the
        // same name.
        menu.object().destroy();
        fixture.frames(1);
    }
}

TEST_F(ScreensTest, SteppingToHardAndBackShowsTheArrowsAndTheModesRecords) {
    settings.setFloat("Un_Hard_Best", 42.5f);
    // 7.125 is exact in binary, so rounding to two decimals meets a true tie and goes to the even
    // digit: "7.12", not "7.13".
    settings.setFloat("Un_Medium_Last", 7.125f);
    auto& menu = mainMenu();
    fixture.frames(1);
    // Two steps take the mode from 1 to 3, the last one, where the next arrow disappears. One step
    // back to 2 brings both arrows into view.
    menu.NextButton();
    menu.NextButton();
    EXPECT_EQ(settings.getInt("GameMode"), 3);
    EXPECT_EQ(menu._ModeText->text(), "Hard");
    EXPECT_EQ(menu._BestTimeText->text(), "42.50 Sec");
    EXPECT_FALSE(menu._NextButton->object().activeSelf());
    EXPECT_TRUE(menu._PreviousButton->object().activeSelf());
    menu.PreviousButton();
    EXPECT_EQ(menu._ModeText->text(), "Medium");
    EXPECT_TRUE(menu._NextButton->object().activeSelf());
    EXPECT_TRUE(menu._PreviousButton->object().activeSelf());
    EXPECT_EQ(menu._LastPlayedText->text(), "7.12 Sec");
}

TEST_F(ScreensTest, TheGiftCompletedBadgeShowsOnlyWhenTheMissionIsStored) {
    settings.setInt("PlayMission", 1);
    auto& menu = mainMenu();
    fixture.frames(1);
    EXPECT_FALSE(menu._GiftShow->activeSelf());
    EXPECT_TRUE(menu._GiftComplited->activeSelf());
}

TEST_F(ScreensTest, SettingsFirstRunWritesTheDefaultsAndLabels) {
    auto& screen = settingsScreen();
    fixture.frames(1);
    EXPECT_EQ(settings.getString("ZQ_Controls"), "Touch");
    EXPECT_EQ(settings.getInt("ZQ_Un_Sound"), 1);
    EXPECT_EQ(settings.getInt("ZQ_Un_Music"), 1);
    EXPECT_EQ(settings.getFloat("AcceSliderValue"), 5.0f);
    EXPECT_EQ(settings.getInt("FirstTimeSettingsLoad"), 1);
    EXPECT_EQ(screen._ControlsText->text(), "Touch");
    EXPECT_EQ(screen._SoundText->text(), "On");
    EXPECT_EQ(screen._MusicText->text(), "On");
    EXPECT_EQ(screen.senSlider->value(), 5.0f);
    // The thumb scales with a 1280 by 720 screen: 12800 / 480 gives about 26.67 wide and 7200 /
    // 320 gives 22.5 high. Exact comparison holds because the float arithmetic is the same on both
    // sides.
    EXPECT_EQ(screen._Skin.horizontalSliderThumb.fixedWidth, 1280 * 10 / 480.0f);
    EXPECT_EQ(screen._Skin.horizontalSliderThumb.fixedHeight, 720 * 10 / 320.0f);
}

TEST_F(ScreensTest, SettingsShowTheStoredSwitchesAndTogglesStoreThem) {
    // Marks the first run as done, so the values stored below are shown instead of being replaced
    // by defaults.
    settings.setInt("FirstTimeSettingsLoad", 1);
    settings.setString("ZQ_Controls", "Tilt");
    settings.setInt("ZQ_Un_Sound", 1);
    settings.setInt("ZQ_Un_Music", 0);
    settings.setFloat("AcceSliderValue", 4);
    auto& screen = settingsScreen();
    fixture.frames(1);
    EXPECT_EQ(screen.senSlider->value(), 4.0f);
    // Start-up leaves the bare number as its newest line, unlike the prefixed line a later slider
    // move logs.
    EXPECT_EQ(fixture.log().back(), "4");
    EXPECT_EQ(screen._ControlsText->text(), "Tilt");
    EXPECT_EQ(screen._SoundText->text(), "On");
    EXPECT_EQ(screen._MusicText->text(), "Off");

    screen.ControlButton();
    EXPECT_EQ(settings.getString("ZQ_Controls"), "Touch");
    screen.MusicButton();
    EXPECT_EQ(settings.getInt("ZQ_Un_Music"), 1);
    EXPECT_EQ(screen._MusicText->text(), "On");
    EXPECT_FALSE(game::GameHandler::instance->_MusicAudioSource->mute());
    screen.SoundButton();
    EXPECT_EQ(settings.getInt("ZQ_Un_Sound"), 0);
    EXPECT_EQ(screen._SoundText->text(), "Off");

    // Goes through the listener set up in settingsScreen: the slider moves from 4 to 0, and
    // SliderChange stores the new value and logs it.
    screen.senSlider->setValue(0);
    EXPECT_EQ(settings.getFloat("AcceSliderValue"), 0.0f);
    EXPECT_EQ(fixture.log().back(), "valuue  0");
}

TEST_F(ScreensTest, ASwitchOfAnotherValueIsLeftAlone) {
    settings.setInt("FirstTimeSettingsLoad", 1);
    settings.setInt("ZQ_Un_Sound", 2);
    auto& screen = settingsScreen();
    // Set before the first frame, so the mark would be lost if either start-up or the button press
    // wrote the label. The value 2 is neither on nor off, and both leave it as it is.
    screen._SoundText->setText("?");
    fixture.frames(1);
    screen.SoundButton();
    EXPECT_EQ(settings.getInt("ZQ_Un_Sound"), 2);
    EXPECT_EQ(screen._SoundText->text(), "?");
}

}  // namespace
