/*
 * Runs the countdown as one coroutine: each step sets the figure and plays its sound, then a
 * per-frame loop scales the figure until the step's time is up. Time comes from the engine clock,
 * less the frames spent paused. After the last step the game manager starts the run, and only then
 * are the screens swapped.
 */
#include "game/screens/count_down_screen.h"

#include <algorithm>

#include "engine/core/inspector_reference.h"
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
    // Reached only by a value outside the four enumerators.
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
        // The time the run stood paused does not count: a pause holds the step where it is.
        float pausedFor = 0;
        // The first pass has shownFor at 0, so a figure is set to its largest size before the
        // first wait. With a duration of 0.6, a step shown at 10.0 s and paused for 2 s ends at
        // about 12.6 s.
        for (float shownFor = 0; shownFor < _DisplayDuration; shownFor = engine().time().time() - shownAt - pausedFor) {
            pop(shownFor);
            co_await engine::nextFrame();
            // Tested after the wait, so the delta taken off belongs to the frame the clock has
            // just moved through.
            if (GameManager::instance->_gameState == GameManager::eGameState::PAUSED)
                pausedFor += engine().time().deltaTime();
        }
    }
    finish();
}

// Each figure lands from a larger size, easing out.
void CountDownScreen::pop(float shownFor) const {
    if (!_StepText) return;
    const float remaining = 1 - std::min(shownFor / _PopDuration, 1.0f);
    // With the default values the scale is 1.6 at 0 s, 1.15 at 0.11 s and 1 from 0.22 s on.
    const float scale = 1 + (_PopScale - 1) * remaining * remaining;
    _StepText->transform().setLocalScale(engine::Vec3(scale, scale, 1));
}

// A missing next screen still lets the run start and the countdown go; it is reported after.
void CountDownScreen::finish() {
    GameManager::instance->OnGameStart();
    engine::SceneObject* next = world().findIncludingInactive(_OnFinishLoadScreen);
    if (next) next->setActive(true);
    object().setActive(false);
    if (!next) throw engine::MissingReference("no scene object is at " + _OnFinishLoadScreen);
}

void CountDownScreen::describe(engine::Inspector& inspector) const {
    inspector.field("step", textOf(_CountDown));
    inspector.field("display duration", _DisplayDuration);
    inspector.field("pop scale", _PopScale);
    inspector.field("pop duration", _PopDuration);
    inspector.field("on finish load screen", _OnFinishLoadScreen);
    engine::describeReference(inspector, "step text", _StepText);
}

}  // namespace game
