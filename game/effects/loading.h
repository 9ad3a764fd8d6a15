#pragma once
#include "engine/core/core.h"

namespace game {

class ScreenManager;

// The menu scene's splash. It covers the main menu for `_TimeInterval` seconds the first time the
// menu is shown in a process run and for half a second on every later showing, then hands over to
// the main menu and removes itself.
class Loading : public engine::Component {
public:
    // 0 until the first hand-over of this process run, then 1; never stored. Held by the world,
    // so each world begins at 0.
    static int& loading(engine::World& world);

    float _TimeInterval = 2;
    engine::Ref<ScreenManager> _ScreenManager1;

protected:
    void start() override;
    void update() override;

private:
    static constexpr float kLaterShowingInterval = 0.5f;

    float mfTime = 0;
};

}  // namespace game
