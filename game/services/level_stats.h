#pragma once
#include <string>

#include "engine/core/core.h"

namespace engine {
class Settings;
}

namespace game {

// Counts distinct completed levels and sessions for level- and session-based games and reports
// them as milestones to the attribution driver. One per application run, kept across scene loads.
class LevelStats : public engine::Component {
public:
    static engine::Instance<LevelStats> instance;

    std::string difficulty;
    bool Level_Based_Game = false;
    bool Session_Based_Game = false;

    void UpdateLevelPlayed(const std::string& diff, int level);

    void describe(engine::Inspector& inspector) const override;

protected:
    void onCreate() override;
    void start() override;

private:
    engine::ServiceRef<engine::Settings> settings_{*this};
    int levelsPlayed = 0;
};

}  // namespace game
