#pragma once
#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace engine {
class Settings;
}

namespace game {

// The countdown's hint, naming the steering the player chose in the settings: holding left or
// right on the screen, or tilting the phone.
class SteeringHint : public engine::Component {
public:
    static constexpr const char* kTouchHint = "HOLD LEFT OR RIGHT TO ROLL";
    static constexpr const char* kTiltHint = "TILT TO ROLL";

    engine::Ref<engine::Label> _HintText;

    void describe(engine::Inspector& inspector) const override;

protected:
    void onEnable() override;

private:
    engine::ServiceRef<engine::Settings> settings_{*this};
};

}  // namespace game
