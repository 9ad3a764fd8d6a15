/*
 * Builds the screens laid over a run, from the countdown to the settings, and connects their
 * buttons to the game manager and to the screens' own components. All of them go on one canvas,
 * and the finished pause, continue and game-over screens are handed to GameManager and
 * ScreenManager. Order matters: the game-over screen refers to the continue offer, and the
 * settings are attached to the game-over screen once both exist. Button actions hold engine refs
 * to their targets, because they run long after the builders have returned.
 */
#include "game/scenes/play_screens.h"

#include "engine/ui/back_action.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "game/managers/game_manager.h"
#include "game/effects/camera_shake.h"
#include "game/scenes/game_audio.h"
#include "game/scenes/screen_widgets.h"
#include "game/scenes/settings_builder.h"
#include "game/screens/continue_again.h"
#include "game/screens/count_down_screen.h"
#include "game/screens/crash_reveal.h"
#include "game/screens/game_over_screen.h"
#include "game/screens/initial_focus.h"
#include "game/screens/pause_button_screen.h"
#include "game/screens/pause_screen.h"
#include "game/screens/screen_manager.h"
#include "game/screens/settings_screen.h"
#include "game/screens/steering_hint.h"

namespace game {

using engine::UiBuilder;
using engine::UiTheme;
using Widgets = ScreenWidgets;

engine::SceneObject& PlayScreens::build(engine::World& world, GameManager& manager, ScreenManager& screens,
                                       CameraShake& shake) {
    engine::SceneObject& canvas = Widgets::canvas(world, "PlayCanvas", 0);
    buildCountDown(canvas);
    buildPauseButton(canvas, manager);
    engine::SceneObject& pause = buildPause(canvas);
    engine::SceneObject& offer = buildContinue(canvas, shake);
    engine::SceneObject& over = buildGameOver(canvas, shake, offer);

    // The settings opened from the game-over screen lead back to it, or home.
    SettingsScreen& settings = SettingsBuilder::build(
        canvas, {{"HomeButton", "HOME", [](SettingsScreen& screen) { screen.BHome(); }},
                 {"BBackButton", "BACK", [](SettingsScreen& screen) { screen.BBack(); }}});
    // The link is made here and not in buildGameOver, because the settings do not exist yet when
    // that runs.
    over.component<GameOverScreen>()->settingPage = settings.object();

    manager.setPauseScreen(pause);
    manager.continueScreen = offer;
    manager.gameOverScreen = over;
    // The same three screens that GameManager has just been given. The countdown and the pause
    // button stay off this list.
    screens._GUIItmManagerArr = {pause, offer, over};
    manager._screenManager = screens;
    return canvas;
}

// Plays at the start of every run; the pause button comes once the run is under way.
void PlayScreens::buildCountDown(engine::SceneObject& canvas) {
    engine::SceneObject& screen = Widgets::screen(canvas, "CountDown", true, false);
    auto& countDown = screen.add<CountDownScreen>();
    countDown._DisplayDuration = 0.6f;
    countDown._CountDownClip = GameAudio::clip(canvas.world(), "countdown");
    // The screen that follows is named by a string, which must stay equal to the name given in
    // buildPauseButton.
    countDown._OnFinishLoadScreen = "PauseButtonScreen";
    // Created empty; CountDownScreen keeps the label to write its steps into.
    countDown._StepText = Widgets::label(screen, "CountDownText", "", {600, 260}, {0, 60}, 190, UiTheme::kAccent, true);
    screen.add<SteeringHint>()._HintText = Widgets::label(screen, "CountDownHint", SteeringHint::kTouchHint, {900, 40},
                                                          {0, -290}, UiTheme::kSmallSize, UiTheme::kText, true);
}

void PlayScreens::buildPauseButton(engine::SceneObject& canvas, GameManager& manager) {
    engine::SceneObject& screen = Widgets::screen(canvas, "PauseButtonScreen", false, false);
    auto& pauseButtonScreen = screen.add<PauseButtonScreen>();
    pauseButtonScreen._buttonPressClip = GameAudio::clip(canvas.world(), "button_press");
    // Back goes through pauseIfRunning, while the button below calls Pause on the manager
    // directly.
    screen.add<engine::BackAction>().onBack.add(&PauseButtonScreen::pauseIfRunning);
    engine::Button& button = Widgets::button(screen, "PauseButton", "II", {88, 88}, {0, 0},
                                             [managerRef = engine::Ref<GameManager>(manager)] { managerRef->Pause(); },
                                             Widgets::Style::Round);
    // Anchors the button to the top-right corner, 28 units in from both edges, in place of the
    // position passed at creation. It stays in the corner whatever the shape of the canvas.
    UiBuilder::rectOf(button).pin({1, 1}, {88, 88}, {-28, -28});
    // The manager gets the button alone and not the screen around it, so hiding this object leaves
    // the screen's back action in place.
    manager.pauseBtn = button.object();
}

engine::SceneObject& PlayScreens::buildPause(engine::SceneObject& canvas) {
    engine::SceneObject& screen = Widgets::screen(canvas, "PauseScreen", false);
    // The lambdas below copy this ref, so they do not depend on anything local to this function.
    const engine::Ref<PauseScreen> pause = screen.add<PauseScreen>();
    pause->_buttonPressClip = GameAudio::clip(canvas.world(), "button_press");
    engine::SceneObject& card = Widgets::card(screen, "PauseCard", {540, 480});
    Widgets::title(card, "PauseTitle", "PAUSED");
    // One action serves both the button and back, so the two ways out of the pause cannot drift
    // apart.
    const auto resume = Widgets::withClick([pause] { pause->Resume(); });
    Widgets::button(card, "ResumeButton", "RESUME", {380, 84}, {0, 50}, resume);
    screen.add<engine::BackAction>().onBack.add(resume);
    Widgets::button(card, "RestartButton", "RESTART", {380, 74}, {0, -54}, [pause] { pause->Restart(); },
                    Widgets::Style::Secondary);
    Widgets::button(card, "HomeButton", "HOME", {380, 74}, {0, -148}, Widgets::withClick([pause] { pause->Home(); }),
                    Widgets::Style::Secondary);
    return screen;
}

// The flash lies under the card; the reveal holds the card back until the crash has been seen.
CrashReveal& PlayScreens::addCrashReveal(engine::SceneObject& screen, CameraShake& shake) {
    // The name comes from the screen, giving ContinueFlash and GameOverScreenFlash. The image
    // starts fully transparent and gets its real size from the stretch below.
    engine::Image& flash = UiBuilder::image(screen, screen.name() + "Flash", {0, 0}, {1, 1, 1, 0});
    // An image over the whole screen would otherwise take taps even while it is transparent.
    flash.catchesPointer = false;
    UiBuilder::rectOf(flash).stretch();
    // The caller fills in _HeldBack on the returned reveal, since the card is made only after this
    // call. That order also puts the card above the flash.
    auto& reveal = screen.add<CrashReveal>();
    reveal._Flash = flash;
    reveal._Shake = shake;
    return reveal;
}

engine::SceneObject& PlayScreens::buildContinue(engine::SceneObject& canvas, CameraShake& shake) {
    engine::SceneObject& screen = Widgets::screen(canvas, "Continue", false);
    auto& offer = screen.add<ContinueAgain>();
    const engine::Ref<ContinueAgain> self = offer;
    CrashReveal& reveal = addCrashReveal(screen, shake);
    engine::SceneObject& card = Widgets::card(screen, "ContinueCard", {660, 540});
    // Only the card is on the list. The flash stays off it, so it can show while the card waits.
    reveal._HeldBack = {card};
    Widgets::title(card, "ContinueTitle", "CONTINUE?");
    Widgets::label(card, "ContinueHint", "Watch a short video and fly on from here", {600, 40}, {0, 148},
                   UiTheme::kSmallSize, UiTheme::kTextMuted);
    // Neither box gets a figure here; ContinueAgain keeps the price and balance labels to fill in.
    offer._CoinNeededForContinue = Widgets::statBox(card, "Price", "PRICE", {270, 120}, {-145, 40});
    offer._CoinNeededForContinue->setColor(UiTheme::kAccent);
    offer._TotalCoins = Widgets::statBox(card, "Balance", "YOUR COINS", {270, 120}, {145, 40});
    engine::Button& yes = Widgets::button(card, "YesButton", "WATCH VIDEO", {440, 88}, {0, -92},
                                          Widgets::withClick([self] { self->ContinueYes(); }));
    offer.setYesButton(yes.object());
    Widgets::button(card, "NoButton", "NO THANKS", {300, 68}, {0, -196},
                    Widgets::withClick([self] { self->ContinueNo(); }), Widgets::Style::Secondary);
    // The pop-up is a child of the offer and made after the card, so it lies over the card and
    // disappears with the offer.
    offer.setNoAdPopUp(buildNoAdPopUp(screen));
    return screen;
}

// Tells the player that no video is ready; the offer stays, and "no" still leads on.
engine::SceneObject& PlayScreens::buildNoAdPopUp(engine::SceneObject& screen) {
    engine::SceneObject& popUp = Widgets::screen(screen, "NoAdPopUp", false);
    engine::SceneObject& card = Widgets::card(popUp, "NoAdCard", {560, 320});
    Widgets::title(card, "NoAdTitle", "NO VIDEO YET");
    engine::Label& text = Widgets::label(card, "NoAdText", "No video is available right now. Try again in a moment.",
                                         {480, 90}, {0, 10}, UiTheme::kSmallSize + 2, UiTheme::kText);
    // Wrapping keeps the sentence within the label's 480 units.
    text.wrap = true;
    const engine::Ref<engine::SceneObject> self = popUp;
    // Closing deactivates the pop-up and does not destroy it, so the same object can be shown
    // again after another try.
    const auto close = Widgets::withClick([self] { self->setActive(false); });
    Widgets::button(card, "NoAdOkButton", "OK", {220, 70}, {0, -100}, close);
    // The back action sits on the pop-up itself and so goes inactive along with it, leaving back
    // to the screens below.
    popUp.add<engine::BackAction>().onBack.add(close);
    return popUp;
}

// PLAY AGAIN is the quick way back in: it has the focus from the start, and a tap on the dimmed
// picture around the card takes it too. Escape (the back action) goes home.
engine::SceneObject& PlayScreens::buildGameOver(engine::SceneObject& canvas, CameraShake& shake,
                                                engine::SceneObject& offer) {
    engine::SceneObject& screen = Widgets::screen(canvas, "GameOverScreen", false);
    auto& gameOver = screen.add<GameOverScreen>();
    gameOver._buttonPressClip = GameAudio::clip(canvas.world(), "button_press");
    const engine::Ref<GameOverScreen> self = gameOver;
    // Shared by PLAY AGAIN and the backdrop, so a tap beside the card does exactly what the button
    // does.
    const auto restart = Widgets::withClick([self] { self->Restart(); });
    CrashReveal& reveal = addCrashReveal(screen, shake);
    // The offer is passed in for this link alone, and it is the reason why build makes the offer
    // first.
    reveal._ImmediateFrom = offer;
    // Made before the card, so the card lies over it and a tap on the card is not taken for one on
    // the backdrop.
    engine::Button& backdrop = Widgets::backdropTap(screen, "GameOverBackdrop", restart);
    engine::SceneObject& card = Widgets::card(screen, "GameOverCard", {620, 620});
    // The backdrop waits with the card. If it were live during the crash, a stray tap would start
    // a new run before the result had been seen.
    reveal._HeldBack = {backdrop.object(), card};
    Widgets::title(card, "GameOverTitle", "GAME OVER");
    gameOver._RunTimeText = Widgets::statBox(card, "RunTime", "TIME", {290, 140}, {-150, 130});
    gameOver._RunTimeText->fontSize = 56;
    gameOver._BestTimeText = Widgets::statBox(card, "Best", "BEST", {290, 140}, {150, 130});
    gameOver._BestTimeText->setColor(UiTheme::kAccent);
    engine::Label& newBest =
        Widgets::label(card, "NewBest", "NEW BEST", {290, 30}, {-150, 40}, UiTheme::kSmallSize, UiTheme::kPositive, true);
    // GameOverScreen holds the mark's object and not its label, as the text is fixed and only its
    // visibility changes. It starts hidden.
    gameOver._NewBestMark = newBest.object();
    newBest.object().setActive(false);
    gameOver._TotalCoins = Widgets::statBox(card, "Coins", "YOUR COINS", {320, 110}, {0, -45});
    gameOver._TotalCoins->setColor(UiTheme::kAccent);
    engine::Button& again = Widgets::button(card, "RestartButton", "PLAY AGAIN", {420, 88}, {0, -160}, restart);
    // Placed on the card and not on the screen, like the back action below, so that the focus is
    // tied to the card being shown.
    card.add<InitialFocus>()._Button = again;
    // HOME and back share this action, so both leave the run in the same way.
    const auto home = [self] { self->Home(); };
    Widgets::button(card, "HomeButton", "HOME", {200, 72}, {-110, -256}, home, Widgets::Style::Secondary);
    card.add<engine::BackAction>().onBack.add(home);  // on the card: held back with it at a crash
    Widgets::button(card, "SettingsButton", "SETTINGS", {200, 72}, {110, -256},
                    Widgets::withClick([self] { self->Settings(); }), Widgets::Style::Secondary);
    return screen;
}

}  // namespace game
