#include "game/screens/initial_focus.h"

#include "engine/ui/ui_module.h"

namespace game {

// Without a UI (a run with no screens drawn) there is no focus to give.
void InitialFocus::onEnable() {
    engine::UiModule* ui = ui_.get();
    if (ui && _Button) ui->navigation().focusOn(*_Button);
}

}  // namespace game
