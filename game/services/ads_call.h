#pragma once
#include "engine/core/core.h"

namespace engine {
class Settings;
}

namespace game {

// Asks the ad controller for an interstitial whenever its scene starts, once the main menu has
// written the first-run mode (never on the very first start of a fresh install).
class AdsCall : public engine::Component {
protected:
    void start() override;

private:
    engine::ServiceRef<engine::Settings> settings_{*this};
};

}  // namespace game
