#pragma once

namespace engine {
class Settings;
}

namespace game {

// The player settings a fresh install starts with. Whichever of the level manager or the settings
// screen starts first on a new device writes them, once.
class FirstRunDefaults {
public:
    // Writes the defaults unless "FirstTimeSettingsLoad" says they were written before.
    static void writeIfFresh(engine::Settings& settings);
};

}  // namespace game
