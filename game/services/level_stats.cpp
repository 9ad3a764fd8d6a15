/*
 * Keeps stored totals of distinct level and difficulty pairs and of sessions, and passes each new
 * total to Integration when one exists. The level total is also held in memory, while the session
 * total is reread from settings.
 */
#include "game/services/level_stats.h"

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/services/integration.h"

namespace game {

engine::Instance<LevelStats> LevelStats::instance;

void LevelStats::onCreate() {
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossLoads();
}

// Has to run before the first UpdateLevelPlayed, which would otherwise count from 0 and overwrite
// the stored total.
void LevelStats::start() { levelsPlayed = settings_->getInt("LevelsPlayed", 0); }

void LevelStats::UpdateLevelPlayed(const std::string& diff, int level) {
    engine::Settings& settings = *settings_;
    engine::Log& log = engine().log();
    Integration* driver = Integration::instance.get();
    // Level 3 with diff "Hard" gives the key "3Hard", so each difficulty of a level counts once.
    const std::string levelKey = std::to_string(level) + diff;
    if (settings.getInt(levelKey, 0) == 0 && Level_Based_Game) {
        settings.setInt(levelKey, 1);
        ++levelsPlayed;
        settings.setInt("LevelsPlayed", levelsPlayed);
        log.write("Levels played   " + std::to_string(levelsPlayed));
        // Without a driver the total is still stored, and a later, higher total fires the
        // thresholds passed meanwhile.
        if (driver) driver->OnLevelReached(levelsPlayed);
    } else {
        log.write("level completed previously");
    }
    if (Session_Based_Game) {
        const int sessions = settings.getInt("SessionsPlayed", 0) + 1;
        settings.setInt("SessionsPlayed", sessions);
        log.write(std::to_string(sessions));
        if (driver) driver->OnSessionReached(sessions);
    }
}

void LevelStats::describe(engine::Inspector& inspector) const {
    inspector.field("difficulty", difficulty);
    inspector.field("level based game", Level_Based_Game);
    inspector.field("session based game", Session_Based_Game);
    inspector.field("levels played", levelsPlayed);
}

}  // namespace game
