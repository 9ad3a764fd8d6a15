#include "game/screens/count_down_screen.h"

#include "game/managers/game_handler.h"
#include "game/managers/game_manager.h"

namespace game {

const char* CountDownScreen::textOf(eCountDown step) {
    switch (step) {
        case eCountDown::THREE: return "3";
        case eCountDown::TWO: return "2";
        case eCountDown::ONE: return "1";
        case eCountDown::GO: return "GO!";
    }
    return "";
}

void CountDownScreen::start() {
    GameManager::instance->OnCountDownStart();
    startRoutine(countDown());
}

void CountDownScreen::show(eCountDown step) {
    _CountDown = step;
    if (_StepText) _StepText->setText(textOf(step));
    GameHandler::instance->CountDownSounds(_CountDownClip);
}

engine::Routine CountDownScreen::countDown() {
    for (const eCountDown step : {eCountDown::THREE, eCountDown::TWO, eCountDown::ONE, eCountDown::GO}) {
        show(step);
        const float shownAt = engine().time().time();
        co_await engine::until([this, shownAt] { return engine().time().time() - shownAt >= _DisplayDuration; });
    }
    GameManager::instance->OnGameStart();
    object().setActive(false);
}

}  // namespace game
