#pragma once
#include "engine/core/core.h"

namespace game {

// Flies the menu camera forward through the leapfrogging track behind the main menu, whatever the
// game state.
class GUICameraMovement : public engine::Component {
public:
    float _Speed = 0;

protected:
    void start() override { mMyTransform = &transform(); }
    void update() override;

private:
    engine::Transform* mMyTransform = nullptr;  // the own transform; lives as long as this component
};

}  // namespace game
