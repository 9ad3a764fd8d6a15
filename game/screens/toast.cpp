#include "game/screens/toast.h"

namespace game {

void Toast::Show(const std::string& text) {
    if (engine::Label* label = _Text.get()) label->setText(text);
    mfLeft = _Duration;
    object().setActive(true);
}

void Toast::update() {
    mfLeft -= engine().time().deltaTime();
    if (mfLeft <= 0) object().setActive(false);
}

}  // namespace game
