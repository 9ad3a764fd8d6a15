/*
 * Stores the starting player settings once, guarded by a flag kept in the same settings.
 */
#include "game/managers/first_run_defaults.h"

#include "engine/store/settings.h"
#include "game/managers/stored_keys.h"

namespace game {

void FirstRunDefaults::writeIfFresh(engine::Settings& settings) {
    if (settings.getInt(StoredKeys::kFirstTimeSettingsLoad) != 0) return;
    settings.setString(StoredKeys::kControls, "Touch");
    settings.setInt(StoredKeys::kSound, 1);
    settings.setInt(StoredKeys::kMusic, 1);
    settings.setFloat(StoredKeys::kSensitivity, 5.0f);
    // Set after the values it vouches for; while it reads 0, the next call writes them all again.
    settings.setInt(StoredKeys::kFirstTimeSettingsLoad, 1);
}

}  // namespace game
