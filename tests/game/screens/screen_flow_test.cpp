/*
 * Drives the game's scenes headlessly through clicks, keys and pointer presses, and after each
 * step checks the run's state, the texts on screen, the stored settings and the log. Settings that
 * a test depends on are stored before the scene that reads them is loaded. Input is carried out by
 * the frame that follows it, so each check comes after at least that frame. Runs pass from the
 * menu through the countdown to RUNNING, and from there to a pause or a crash and the screens
 * behind it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/effects/loading.h"
#include "game/managers/game_handler.h"
#include "game/screens/count_down_screen.h"
#include "game/screens/screen_entrance.h"
#include "game/screens/screen_flow_fixture.h"

namespace game_tests {
namespace {

using State = game::GameManager::eGameState;

// GoogleTest builds a new object of this class for each test, so the log and the world of one test
// do not reach the next.
class ScreenFlowTest : public ::testing::Test {
protected:
    // The extra frame lets the starts of the freshly loaded scene run before a test reads its
    // texts.
    void openTheMenu() {
        game.engine().loadSceneNow(game::SceneIndex::kMenu);
        game.frames(1);
    }
    std::string text(std::string_view path) { return game.component<engine::Label>(path).text(); }
    // Looks among inactive objects too, so a hidden screen answers false. The path must name an
    // object of the loaded scene, because the result is dereferenced at once.
    bool active(std::string_view path) { return game.world().findIncludingInactive(path)->activeInHierarchy(); }
    // Counts over the whole log since the fixture was made, so callers compare two readings
    // instead of expecting a fixed number.
    int clicks() const {
        return static_cast<int>(std::count(game.log().begin(), game.log().end(), "_ButtonClickSound"));
    }

    ScreenFlowFixture game;
};

TEST_F(ScreenFlowTest, AFreshInstallMenuStepsThroughTheModesAndShowsTheirRecords) {
    game.settings().setFloat("Un_Hard_Best", 61.25f);
    openTheMenu();
    // With no mode stored the menu settles on 1, the lowest, and so there is no previous mode to
    // step to.
    EXPECT_EQ(game.settings().getInt("GameMode"), 1);
    EXPECT_EQ(text("ModeText"), "EASY");
    EXPECT_FALSE(active("PreviousButton"));
    EXPECT_EQ(text("BestTime"), "0.00 Sec");
    EXPECT_EQ(text("LastTime"), "0.00 Sec");

    // Two steps lead from 1 over 2 to 3, the last mode, where the record stored above appears and
    // NextButton goes away.
    game.click("NextButton");
    game.click("NextButton");
    EXPECT_EQ(game.settings().getInt("GameMode"), 3);
    EXPECT_EQ(text("ModeText"), "HARD");
    EXPECT_EQ(text("BestTime"), "61.25 Sec");
    EXPECT_FALSE(active("NextButton"));
    game.click("PreviousButton");
    EXPECT_EQ(text("ModeText"), "MEDIUM");
    EXPECT_TRUE(active("NextButton"));
    EXPECT_TRUE(active("PreviousButton"));
    EXPECT_EQ(game.settings().getInt("GameMode"), 2);
}

// Opening the settings writes the first-run defaults; sound stays on while music goes off; the
// slider dragged to its left end stores 0, and a run then does not turn at all.
TEST_F(ScreenFlowTest, SettingsFromTheMenuStoreEveryChangeAndASensitivityOfZeroStopsSteering) {
    openTheMenu();
    game.runUntil([this] { return !game.shown("Splash"); }, 200);
    game.click("SettingsButton");
    EXPECT_TRUE(active("Settings"));
    EXPECT_FALSE(active("MainMenu"));
    EXPECT_EQ(text("ControlsButton/Label"), "Touch");
    EXPECT_EQ(text("SoundButton/Label"), "On");
    EXPECT_EQ(text("MusicButton/Label"), "On");
    EXPECT_EQ(game.settings().getFloat("AcceSliderValue"), 5.0f);
    EXPECT_EQ(game.component<engine::Slider>("SensitivitySlider").value(), 5.0f);

    // Taken after the settings were opened, so that only the click on MusicButton makes the
    // difference.
    const int before = clicks();
    game.click("MusicButton");
    EXPECT_EQ(text("SoundButton/Label"), "On");
    EXPECT_EQ(text("MusicButton/Label"), "Off");
    EXPECT_EQ(game.settings().getInt("ZQ_Un_Music"), 0);
    EXPECT_EQ(clicks(), before + 1) << "a button answers with the click";

    // A real press at the slider's left end, through the UI's pointer routing, once the card has
    // settled in its place.
    game.frames(20);
    // The rectangle is valid only for where the card stands now; read during the entrance it would
    // give a point that the slider then moves away from.
    const engine::Rect track = game.ui().layout().find(*game.world().find("SensitivitySlider"))->rect;
    game.input().pressPointer(0, {track.x, track.y + track.height / 2});
    game.frames(1);
    game.input().beginFrame();
    game.input().releasePointer(0, {track.x, track.y + track.height / 2});
    game.frames(1);
    EXPECT_EQ(game.settings().getFloat("AcceSliderValue"), 0.0f);
    // The text must match the game's log line letter for letter, its spelling and double space
    // included.
    EXPECT_TRUE(game.logged("valuue  0"));

    game.click("BackButton");
    EXPECT_TRUE(active("MainMenu"));
    EXPECT_FALSE(active("Settings"));

    game.click("PlayButton");
    game.frames(1);
    game.waitForTheRun();
    engine::SceneObject& player = *game.world().find("Player");
    // Touch steering was confirmed above, so a pointer held for 30 frames would turn the player if
    // the stored 0 did not cancel it.
    const engine::Vec3 heading = player.transform().up();
    game.input().pressPointer(0, {100, 360});
    game.frames(30);
    EXPECT_TRUE(engine::Math::approximately(player.transform().up(), heading));
}

// A plain TEST, since the shared fixture class builds its game without services, and services()
// may be called only when they were asked for.
TEST(ScreenFlowWithServicesTest, TheMenuSharesRatesAndOpensThePrivacyPage) {
    ScreenFlowFixture withServices(true);
    withServices.engine().loadSceneNow(game::SceneIndex::kMenu);
    withServices.frames(1);
    withServices.click("ShareButton");
    withServices.frames(1);
    const std::string text = withServices.services().apiData().shareURL;
    // Without a window the clipboard may refuse; either way the line names the shared text.
    EXPECT_TRUE(std::ranges::any_of(withServices.log(), [&](const std::string& line) {
        return line.starts_with("[engine] Share Via: ") && line.ends_with(": " + text);
    }));
    // A short note says what became of it, and goes by itself.
    const bool copied = withServices.logged("[engine] Share Via: copied to the clipboard: " + text);
    // Asserted, because the next line reads a label that exists only together with the note.
    ASSERT_TRUE(withServices.shown("ShareToast"));
    EXPECT_EQ(withServices.component<engine::Label>("ShareToastText").text(), copied ? "Copied" : "Could not copy");
    // 85 frames at 0.02 s are 1.7 s, by which time the note must be gone.
    withServices.frames(85);
    EXPECT_FALSE(withServices.shown("ShareToast"));
    withServices.click("RateButton");
    EXPECT_TRUE(withServices.logged("[engine] a headless run opens no browser: " +
                                    withServices.services().config().storeListing.detailsPage()));

    withServices.click("SettingsButton");
    withServices.click("PrivacyButton");
    const std::string page = withServices.services().config().privacyPolicyUrl;
    // Without this check an empty address could still match the log line below.
    EXPECT_NE(page.find("/privacy-policy/"), std::string::npos);
    EXPECT_TRUE(withServices.logged("[engine] a headless run opens no browser: " + page));
}

// Every run opens with the countdown, the run held until GO has been shown.
TEST_F(ScreenFlowTest, TheCountDownHoldsTheRunAndBeepsAtEveryStep) {
    game.settings().setInt("ZQ_Un_Music", 1);
    game.engine().loadSceneNow(game::SceneIndex::kPlay);
    game.frames(1);
    EXPECT_EQ(game.state(), State::NOT_STARTED) << "the countdown starts right after the manager";
    EXPECT_EQ(text("CountDownText"), "3");
    EXPECT_FALSE(active("PauseButton"));
    const auto& sound = *game::GameHandler::instance->_SoundAudioSource;
    EXPECT_EQ(sound.lastOneShot().volumeScale, 0.7f);

    // Starts with the text already showing and grows only when the text changes, so a step that
    // lasts many frames is listed once. The limit of 300 frames ends the loop if the countdown
    // never does.
    std::vector<std::string> steps{text("CountDownText")};
    int frames = 0;
    for (; game.state() == State::NOT_STARTED && frames < 300; ++frames) {
        game.frames(1);
        if (text("CountDownText") != steps.back()) steps.push_back(text("CountDownText"));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    // 0.6 / 0.02 gives 30 frames a step, 120 for the four steps; 116 to 124 are accepted.
    EXPECT_NEAR(frames, 4 * 30, 4) << "0.6 s a step at 0.02 s a frame";
    EXPECT_EQ(sound.oneShotCount(), 4u);
    game.waitForTheRun();
    EXPECT_TRUE(active("PauseButton"));
    EXPECT_FALSE(active("CountDown"));
}

TEST_F(ScreenFlowTest, PauseHoldsTheRunUntilResumeAndRestartFromPauseClicksAtHalfVolume) {
    game.settings().setInt("ZQ_Un_Sound", 1);
    game.startARun();
    State stateAtTheClick = State::RUNNING;
    // The sink runs at the moment the line is logged, so it shows that the state had changed
    // before the click sounded, which a check after the frame could not tell. Later clicks
    // overwrite the value, so it is read right after this one.
    game.engine().log().addSink([&](std::string_view line) {
        if (line == "_ButtonClickSound") stateAtTheClick = game.state();
    });
    game.click("PauseButton");
    EXPECT_EQ(stateAtTheClick, State::PAUSED);
    EXPECT_TRUE(active("PauseScreen"));
    EXPECT_TRUE(game.component<game::ScreenEntrance>("PauseCard").entering());
    game.frames(20);
    EXPECT_FALSE(game.component<game::ScreenEntrance>("PauseCard").entering()) << "the entrance is short";
    // The body is kinematic while paused, so physics does not move the player; resuming must undo
    // it.
    EXPECT_TRUE(game.world().find("Player")->component<engine::RigidBody>()->isKinematic());

    game.click("ResumeButton");
    EXPECT_EQ(game.state(), State::RUNNING);
    EXPECT_FALSE(game.world().find("Player")->component<engine::RigidBody>()->isKinematic());

    game.click("PauseButton");
    // Read after the pause click, so that only the sound of RESTART is counted.
    const auto shots = game.audio().pointShotCount();
    // The game-over card has a RestartButton as well, so the full path says which one is meant.
    game.click("PauseScreen/PauseCard/RestartButton");
    EXPECT_EQ(game.audio().pointShotCount(), shots + 1);
    EXPECT_EQ(game.audio().lastPointShot().volume, 0.5f);
    EXPECT_EQ(game.audio().lastPointShot().position, engine::Vec3(0));
    game.waitForTheLoad();
    EXPECT_EQ(game.state(), State::NOT_STARTED) << "a fresh run, with its countdown";
}

// The back action (Escape here; the phone's back key and a controller's B alike) pauses a run and
// resumes it; losing focus pauses it the same way, and a run over is left alone.
TEST_F(ScreenFlowTest, BackPausesAndResumesAndLosingFocusPausesARun) {
    game.startARun();
    // Unlike tapKey, no frame runs after the release, so the state is read one frame after the key
    // went down.
    const auto press = [this](const char* key) {
        game.input().beginFrame();
        game.input().setKey(key, true);
        game.frames(1);
        game.input().beginFrame();
        game.input().setKey(key, false);
    };
    press("Escape");
    EXPECT_EQ(game.state(), State::PAUSED);
    EXPECT_TRUE(active("PauseScreen"));
    press("Escape");
    EXPECT_EQ(game.state(), State::RUNNING);
    EXPECT_FALSE(active("PauseScreen"));

    game.engine().setApplicationPaused(true);
    // Checked without running a frame: the pause must take hold within the call itself.
    EXPECT_EQ(game.state(), State::PAUSED);
    EXPECT_TRUE(active("PauseScreen"));
    game.engine().setApplicationPaused(false);
    EXPECT_EQ(game.state(), State::PAUSED) << "the player resumes, not the window";
    game.click("ResumeButton");

    // The crash already sets GAMEOVER while the continue offer is still unanswered, and losing
    // focus must not turn that into PAUSED.
    game.crash();
    game.engine().setApplicationPaused(true);
    EXPECT_EQ(game.state(), State::GAMEOVER);
    EXPECT_FALSE(active("PauseScreen"));
}

// Each game over counts one session, also when the player visits the settings from it and comes
// back; home then shows the short splash.
TEST_F(ScreenFlowTest, EachGameOverCountsOneSessionAndHomeShowsTheShortSplash) {
    // Starting from 4, the first game over gives 5, the visit to the settings leaves it at 5, and
    // the second game over gives 6.
    game.settings().setInt("session", 4);
    game.startARun(/*afterTheSplash=*/true);
    game.crash();
    game.click("NoButton");
    EXPECT_TRUE(active("GameOverScreen"));
    EXPECT_EQ(game.settings().getInt("session"), 5);

    game.click("GameOverScreen/GameOverCard/SettingsButton");
    EXPECT_TRUE(active("Settings"));
    EXPECT_FALSE(active("GameOverScreen"));
    // find() passes over inactive objects, so a null result here means switched off, not removed.
    EXPECT_FALSE(game.world().find("Camera Scoring")) << "the scoring camera is off in the settings";
    game.click("BBackButton");
    EXPECT_TRUE(active("GameOverScreen"));
    EXPECT_TRUE(game.world().find("Camera Scoring"));
    EXPECT_EQ(game.settings().getInt("session"), 5);

    game.click("GameOverScreen/GameOverCard/RestartButton");
    game.frames(1);
    game.waitForTheRun();
    game.crash();
    // The restart loaded the scene anew, so its first crash brings the continue offer again and
    // NoButton is there to click.
    game.click("NoButton");
    EXPECT_EQ(game.settings().getInt("session"), 6);

    game.click("GameOverScreen/GameOverCard/HomeButton");
    game.frames(1);
    EXPECT_EQ(game.engine().activeSceneIndex(), game::SceneIndex::kMenu);
    EXPECT_TRUE(game.shown("Splash"));
    game.frames(26);  // just over half a second (the long splash was seen before the first run)
    EXPECT_FALSE(game.shown("Splash"));
    EXPECT_TRUE(game.logged("Loading 1"));
}

TEST_F(ScreenFlowTest, TheSessionCountStopsAtTheLargestValue) {
    // One more would overflow the int, so the count has to stay where it is while the game-over
    // screen still opens as usual.
    game.settings().setInt("session", std::numeric_limits<int>::max());
    game.startARun();
    game.crash();
    game.click("NoButton");
    EXPECT_TRUE(active("GameOverScreen"));
    EXPECT_EQ(game.settings().getInt("session"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game_tests
