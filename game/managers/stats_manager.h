#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/render/text_mesh.h"

namespace engine {
class Settings;
}

namespace game {

class ScreenManager;

// The run timer: how long the player survives, shown as 3D text with the mode's best time, and at
// every crash into an obstacle the booking of coins, last and best time, the long-run bonus and
// the rating counter.
class StatsManager : public engine::Component {
public:
    engine::Ref<engine::TextMesh> _timerText;
    engine::Ref<engine::TextMesh> _bestTimeText;
    engine::Ref<engine::TextMesh> _TotalCoinsText;
    engine::Ref<engine::TextMesh> _TotalCoinLabel;
    int _TotalCoins = 0;
    engine::Ref<ScreenManager> _screenManager;

    void OnGameOver();
    void Init();
    void ScoringTextEnableDisable(bool pbTextObject);

    float runTime() const { return mTime; }
    // Whether this run outlasted the mode's best as it stood when the run began.
    bool beatBestTime() const { return mBestTime < mTime; }
    float timeSinceLastCrash() const { return mfTime; }

    // Seconds with two decimals, as the time texts show them.
    static std::string formatSeconds(float seconds);
    // "1  Coin", "2  Coins": what a crash earned, as the HUD shows it.
    static std::string formatCoins(int coins);

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void update() override;

private:
    void readBestTime();
    void bookRecords();
    void grantLongRunBonus();
    void advanceRatingCounter();

    engine::ServiceRef<engine::Settings> settings_{*this};
    float mTime = 0;
    int mGameMode = 0;
    float mBestTime = 0;
    float mfTime = 0;
    int CoinsAtThatTime = 0;
};

}  // namespace game
