#pragma once
#include "engine/core/core.h"

namespace game {

// Removes an effect copy two seconds of game time after it started.
class DestroyEffectObject : public engine::Component {
public:
    static constexpr float kLifetime = 2.0f;

protected:
    void start() override { mfStartTime = engine().time().time(); }
    void update() override {
        if (engine().time().time() - mfStartTime >= kLifetime) object().destroy();
    }

private:
    float mfStartTime = 0;
};

}  // namespace game
