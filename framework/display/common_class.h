#pragma once
#include "engine/core/core.h"

namespace engine {
class Settings;
}

namespace framework {

// Values shared across the whole run, and the rating counter carried in stored settings.
class CommonClass : public engine::Component {
public:
    // Held by the world, so each world begins with them at their defaults.
    struct Shared {
        int _LevelSelectedButton = 0;
        int _OpenGUIScreenMagInt = 0;
        int _CurrentLevelScore = 0;
        int _CurrentLevelStars = 0;
        int _CountForRateGame = 0;
        int _StarsInlevel = 0;
        bool _backFromPause = false;
        bool twentyLevelUnlock = false;
        bool dontChangeCamPos = false;
        bool _AppQuit = false;
    };
    static Shared& shared(engine::World& world) { return *world.classWide().slot<Shared>(); }

protected:
    void start() override;
    void applicationQuitting() override;

private:
    engine::ServiceRef<engine::Settings> settings_{*this};
};

}  // namespace framework
