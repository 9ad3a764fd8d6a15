#pragma once
#include "engine/core/core.h"
#include "engine/ui/button.h"

namespace engine {
class UiModule;
}

namespace game {

// Each time its screen is shown, gives `_Button` the keyboard and controller focus, so Enter or a
// controller's A takes the screen's main action at once.
class InitialFocus : public engine::Component {
public:
    engine::Ref<engine::Button> _Button;

protected:
    void onEnable() override;

private:
    engine::ServiceRef<engine::UiModule> ui_{*this};
};

}  // namespace game
