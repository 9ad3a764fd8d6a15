#pragma once
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace game {

// The countdown before a run: it holds the run in NOT_STARTED, shows THREE, TWO, ONE and GO for
// `_DisplayDuration` seconds each with a beep, then starts the run, shows the screen named
// `_OnFinishLoadScreen` (the pause button's) and hides itself. It plays at every start of its
// screen (every load of the play scene).
class CountDownScreen : public engine::Component {
public:
    enum class eCountDown { THREE = 0, TWO = 1, ONE = 2, GO = 3 };

    eCountDown _CountDown = eCountDown::THREE;
    std::string _OnFinishLoadScreen;
    float _DisplayDuration = 0.6f;
    engine::AudioClipRef _CountDownClip;
    // The big figure that shows the step; it pops in at every step.
    engine::Ref<engine::Label> _StepText;
    float _PopScale = 1.6f;
    float _PopDuration = 0.22f;

    static const char* textOf(eCountDown step);

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    engine::Routine countDown();
    void show(eCountDown step);
    void pop(float shownFor) const;
    void finish();
};

}  // namespace game
